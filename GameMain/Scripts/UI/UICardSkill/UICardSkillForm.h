#pragma once

#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// The permanent card-skill collection: a row of equip slots (more unlocked with gems), a grid of every
// card with its level and copies, and the two draw buttons, which draw nothing. Opened from the hero roster
// only with --dev-tools; the first opening offers the unlock reward, a card opens its detail.
class UICardSkillForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UICardSkillForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void Fields(plat::FieldVisitor& v) override;

    // `num` card ids drawn by rarity (80 / 15 / 5 in 100), only from rarity groups that hold cards.
    static std::vector<int> CardSkillGacha(int num);
    void OnCloseBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnOneBtnClick();
    void OnTenBtnClick();
    plat::Transform* SlotRow() const;
    plat::Transform* Collection() const;
    plat::Text* ActiveNumText() const { return acitveNumText.get(); }

private:
    void BuildSlots();
    void BuildCollection();
    static void DestroyChildren(plat::Transform* parent);
    void OnRefreshActiveCardSkill(void*, plat::GameEventArgs&);
    void OnUIFormOpened(void*, plat::GameEventArgs&);
    void OnMainFormToggle(void*, plat::GameEventArgs&);

    plat::Handle<plat::GameObject> slotCell;
    plat::Handle<plat::GameObject> collectionCell;
    plat::Handle<plat::Transform> adaptTrans;
    plat::Handle<plat::Button> oneBtn, tenBtn, leftBtn, rightBtn, closeBtn;
    plat::Handle<plat::Text> acitveNumText;
    plat::Handle<plat::ScrollRect> activeCards, ownedCards;
    plat::Handle<plat::RectTransform> content;
    float activeCardSkillCellWidth = 0.0f;
};

}  // namespace Varnel
