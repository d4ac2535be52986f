#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataCard;
class DataPlayer;
}  // namespace Data
class UIInventoryCardSkillCell;

// A collected card: equip it into a slot or take it out, and level it up with its copies.
class UICardSkillDetailPopupForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UICardSkillDetailPopupForm")
public:
    // Opened with a (card id, locked) pair.
    using OpenData = std::pair<int, bool>;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void RefreshUI();

    // The description with every "(v)" (and its {0}) replaced by the card's value at its level.
    static std::string Describe(const std::string& description, float value);
    static float PopupHeight(std::size_t descriptionLength);
    void OnEquipOrRemove();
    void OnSlotsFull();
    void OnUpgrade();
    void OnCloseBtnClick();

private:
    plat::Handle<UIBehavior> uIBehavior;
    plat::Handle<UIInventoryCardSkillCell> cardSkillCell;
    plat::Handle<plat::RectTransform> popupBg;
    plat::Handle<plat::Button> upgradeBtn, equipBtn, removeBtn, closeBtn;
    plat::Handle<plat::Transform> fullTipsBg, startPoint, endPoint;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCard* dataCard = nullptr;
    std::shared_ptr<Data::CardData> cardSkill;
    int cardSkillId = 0;
    bool islock = true;
};

}  // namespace Varnel
