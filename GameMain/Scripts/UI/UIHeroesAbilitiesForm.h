#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/Card/CardEnums.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Button;
class ScrollRect;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataCard;
class DataCharacter;
class DataPlayer;
}  // namespace Data

// The cards a hero can be offered in battle, sorted into four areas by card type, each a cell from the
// layout's pool with a description popup. Read-only.
class UIHeroesAbilitiesForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIHeroesAbilitiesForm")
public:
    static constexpr const char* CardBgPath = "ui_heroability_dik_{0}";
    static constexpr int WrapLimit = 20;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnPointerClick(plat::PointerEventData&) override {}
    void OnCloseBtnClick();

    // Breaks the text at spaces so that no line runs past `limit` characters; counts the lines added.
    static std::string Wrap(const std::string& text, int& lineCount, int limit);
    // The card's description with its value: a "DEF" placeholder takes the defence for the chapter.
    static std::string CardDescription(std::string desc, float effectValue, int currentChapter);
    // How far the popup background rises for a description of that many lines.
    static float BgOffset(int lineCount);

    int CurrentDisplayHeroId() const { return currentDisplayHeroId; }
    const std::vector<std::pair<int, Data::CardType>>& CardTypes() const { return cardTypeDic; }
    plat::Transform* Area(Data::CardType type) const;

private:
    plat::Transform* TakeCell();
    void FillCell(plat::Transform* cell, const Data::CardData& card);
    void ReturnCells();

    plat::Handle<UIBehavior> uiBehavior;
    int currentDisplayHeroId = 1;
    std::vector<std::pair<int, Data::CardType>> cardTypeDic;  // in the order of the hero's Card column
    std::map<Data::CardType, plat::Handle<plat::Transform>> cardCellParentDic;
    std::vector<plat::Handle<plat::Transform>> m_taken;
    std::map<plat::Transform*, float> m_popupBgY;  // each popup background's layout position
    plat::Handle<plat::Transform> allCardCells;
    plat::Handle<plat::Button> closeBtn;
    plat::Handle<plat::ScrollRect> scrollView;
    Data::DataCharacter* dataCharacter = nullptr;
    Data::DataCard* dataCard = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
};

}  // namespace Varnel
