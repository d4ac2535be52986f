/*
 * Plays the result of a draw: a box animation runs while one cell per drawn card flies out to its
 * place in a centred grid. OnOpen starts both, and they end independently, each setting its own
 * flag, m_boxShown or m_cardsLanded. Both ends call EnableClose, which lets the player leave once
 * the two flags are set, in whichever order they came. OnClose stops the tweens and removes the
 * cells, so the form can be opened again with another draw.
 */
#include "GameMain/Scripts/UI/UICardSkill/UIBlindboxCardSkillForm.h"

#include "GameMain/Scripts/Event/RefreshActiveCardSkillEventArgs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/UICardSkill/UICardSkillGachaCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBlindboxCardSkillForm);

using UKit = UpgradeScreenKit;

void UIBlindboxCardSkillForm::Fields(plat::FieldVisitor& v) {
    v.Ref("cardCell", cardCellTemplate);
    UGuiFormEx::Fields(v);
}

void UIBlindboxCardSkillForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = UKit::Finder(gameObject());
    close_btn = b->FindButton("close_btn");
    blindbox_spine = b->FindSkeletonGraphic("blindbox_spine");
    item_pos = b->FindTransForm("item_pos");
    claim_text = b->FindTextMeshProUGUI("claim_text");
}

// Rows are centred on y, and an incomplete last row is centred on x by itself. With 6 cards, 4
// columns and a cell size of 140, card 0 sits at (x - 210, y + 70). Card 5 is the second of two in
// the last row and sits at (x + 70, y - 70). The column count must not be zero.
plat::Vector3 UIBlindboxCardSkillForm::GridPosition(int index, int count, int columns, float x, float y,
                                                    float lh, float iw) {
    // The number of cards in an incomplete last row, or 0 when the rows come out even.
    const int full = count % columns;
    const int rows = count / columns + (full > 0 ? 1 : 0);
    const int row = index / columns;
    const int col = index % columns;
    const float top = y + rows * lh / 2 - lh / 2;
    const bool lastPartial = full > 0 && row == rows - 1;
    const float start = lastPartial ? x - full * iw / 2 + iw / 2 : x - columns * iw / 2 + iw / 2;
    return {start + col * iw, top - row * lh, 0};
}

void UIBlindboxCardSkillForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    cardIndex = 0;
    // Set back on each opening, because the scale is multiplied into these fields below and would
    // otherwise build up.
    line_height = item_width = 140.0f;
    m_boxShown = m_cardsLanded = false;
    auto* list = static_cast<std::vector<DrawnCard>*>(userData);
    if (plat::Button* close = close_btn.get()) {
        close->onClick.RemoveAllListeners();
        close->SetInteractable(false);
    }
    UKit::SetActive(claim_text ? claim_text->gameObject() : nullptr, false);
    if (!list) {
        plat::Console::LogError("cardIdWithNewCheck is nil");
        // Nothing to show, but the screen must still close.
        m_boxShown = m_cardsLanded = true;
        EnableClose();
        return;
    }
    // The cards are copied, so the form does not depend on the caller's list after this call.
    cardIdWithNewCheck = *list;
    const int count = static_cast<int>(cardIdWithNewCheck.size());
    // The grid is laid out in world positions, so the cell size of 140 is brought to the form's
    // world scale.
    const plat::Vector3 scale = transform()->lossyScale();
    line_height *= scale.y;
    item_width *= scale.x;
    const plat::Vector3 centre = item_pos ? item_pos->position() : plat::Vector3{};
    // Cards leave 0.05 seconds apart: the first after 1.05 seconds, the tenth after 1.5.
    for (int i = 0; i < count; ++i)
        FlyCard(i, 1.05f + 0.05f * i,
                GridPosition(i, count, column, centre.x, centre.y, line_height, item_width));
    // With no cards there is no last flight to set this flag, and the form could not be closed.
    if (count == 0) m_cardsLanded = true;
    plat::SkeletonGraphic* box = blindbox_spine.get();
    auto entry = box && box->skeletonData() ? box->state().SetAnimation(0, "chu_xian", false) : nullptr;
    if (entry) {
        box->state().Complete.Bind(this, [this](plat::TrackEntry&) { OnBoxShown(); });
    } else {
        OnBoxShown();  // a box without its animation opens at once
    }
    if (plat::Text* claim = claim_text.get()) LocalizationText::UpdateLocalTextUI(claim);
}

void UIBlindboxCardSkillForm::FlyCard(int index, float delay, const plat::Vector3& target) {
    plat::GameObject* prototype = cardCellTemplate.get();
    if (!prototype || !item_pos) return;
    plat::GameObject* cell = plat::GameObject::Instantiate(prototype, item_pos.get());
    cell->SetActive(true);
    plat::Transform* t = cell->transform();
    const plat::Vector3 box = blindbox_spine ? blindbox_spine->transform()->position() : item_pos->position();
    // The cell starts above the box at scale zero, so it stays invisible until its delay is over.
    t->SetPosition(box + plat::Vector3{0, 155, 0});
    t->SetLocalScale({0, 0, 0});
    const bool last = index == static_cast<int>(cardIdWithNewCheck.size()) - 1;
    plat::Handle<UIBlindboxCardSkillForm> self = this;
    // After the delay the flight takes 0.9 seconds: a short growth, the move with further growth,
    // then a swell to 1.1 that settles at 1.
    auto sequence = plat::Tween::Sequence();
    sequence->AppendInterval(delay);
    sequence->Append(plat::DOScale(t, 0.2f, 0.1f));
    sequence->Append(plat::DOScale(t, 0.8f, 0.5f));
    // Join runs the move alongside the scale step before it, not after it.
    sequence->Join(plat::DOMove(t, target, 0.5f));
    sequence->Append(plat::DOScale(t, 1.1f, 0.2f));
    sequence->Append(plat::DOScale(t, 1.0f, 0.1f));
    // Flights are equally long and delays grow with the index, so the last card is also the last
    // to land.
    if (last) {
        sequence->AppendCallback([self] {
            if (UIBlindboxCardSkillForm* form = self.get()) {
                form->m_cardsLanded = true;
                form->EnableClose();
            }
        });
    }
    // The owner is what lets OnClose stop all the flights with one KillOwner call.
    sequence->SetOwner(this);
    if (auto* c = cell->GetComponent<UICardSkillGachaCell>())
        c->ConfigureCell(cardIdWithNewCheck[index].cardId, cardIdWithNewCheck[index].isNew);
    ++cardIndex;
}

void UIBlindboxCardSkillForm::OnBoxShown() {
    m_boxShown = true;
    plat::SkeletonGraphic* box = blindbox_spine.get();
    if (box && box->skeletonData()) {
        // Unbound before the loop starts, since a looping animation completes on each round and
        // would come back here each time.
        box->state().Complete.Unbind(this);
        box->state().SetAnimation(0, "xun_huan", true);
    }
    EnableClose();
}

// Clickable once the last card has landed; it closes once the box has opened.
void UIBlindboxCardSkillForm::EnableClose() {
    plat::Button* close = close_btn.get();
    if (!close) return;
    if (m_cardsLanded) close->SetInteractable(true);
    if (m_boxShown && m_cardsLanded) {
        // Clearing first keeps a repeated call from adding the close handler twice.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(this, &UIBlindboxCardSkillForm::OnCloseBtnClick);
    }
}

// This turns true when the last card lands, which can be before the box has opened and a tap
// really closes the form.
bool UIBlindboxCardSkillForm::CloseClickable() const {
    return close_btn && close_btn->interactable();
}

void UIBlindboxCardSkillForm::OnCloseBtnClick() {
    Close();
}

void UIBlindboxCardSkillForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    UKit::Fire(RefreshActiveCardSkillEventArgs::Create());
    // The tweens are stopped before the cells they move are destroyed.
    plat::Tween::KillOwner(this);
    if (plat::Transform* items = item_pos.get()) {
        // Counting down keeps the remaining indices valid while children are detached. Whatever
        // sits under item_pos is destroyed, so nothing lasting belongs there.
        for (int i = items->childCount() - 1; i >= 0; --i) {
            plat::GameObject* child = items->GetChild(i)->gameObject();
            child->SetActive(false);
            // Detached at once, so a cell is no longer a child of item_pos even if its destruction
            // takes effect later.
            child->transform()->SetParent(nullptr, false);
            plat::Object::Destroy(child);
        }
    }
    if (plat::Button* close = close_btn.get()) close->onClick.RemoveAllListeners();
    if (plat::SkeletonGraphic* box = blindbox_spine.get()) box->state().Complete.Unbind(this);
    cardIdWithNewCheck.clear();
}

}  // namespace Varnel
