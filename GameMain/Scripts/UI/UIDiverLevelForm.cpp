/*
 * Runs a scrolling ladder of steps, a tooltip for the tapped step and a bar that rises to the step
 * reached. OnOpen loads the step ids and reloads the list, which calls back into SetCell to fill
 * its cells; a cell reports taps to ShowAttrTips, which decides whether the unlock button appears.
 * Unlocking takes the coins, raises the profile's diverLevel and scrolls to the new step. OnUpdate
 * follows that same diverLevel to size the bar and keeps the tooltip on the selected cell, so
 * selectCell and CurrentCell link the tap handlers to the per-frame work.
 */
#include "GameMain/Scripts/UI/UIDiverLevelForm.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Attribute/DataAttribute.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIDiverLevelCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIDiverLevelForm);

using Kit = UpgradeScreenKit;

namespace {
// Corner 1 is taken as an upper corner, so its y is the top edge in world space. A null rect
// counts as 0.
float TopEdge(plat::RectTransform* rect) {
    return rect ? rect->GetWorldCorners()[1].y : 0.0f;
}
}  // namespace

// The higher of the two counts: level 1 with playerLevel 7 gives 7.
int UIDiverLevelForm::ReachedLevel(const Data::UserData& user) {
    return std::max(user.level, user.playerLevel);
}

void UIDiverLevelForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uIBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uIBehavior.get();
    if (::DataComponent* data = GameEntry::Data()) {
        dataDiverLevel = data->GetData<Data::DataDiverLevel>();
        dataPlayer = data->GetData<Data::DataPlayer>();
    }
    close_btn = b->FindButton("close_btn");
    list = b->Find<plat::RecyclableScrollRect>("list");
    Level_Slider = b->FindRectTransForm("Level_Slider");
    attr_tips_lock_text = b->FindGameObject("attr_tips_lock_text");
    attr_tips_unlock_btn = b->FindGameObject("attr_tips_unlock_btn");
    attr_tips_unlock_cost = b->FindTextMeshProUGUI("attr_tips_unlock_cost");
    attr_tips_des = b->FindTextMeshProUGUI("attr_tips_des");
    attr_tips_title = b->FindTextMeshProUGUI("attr_tips_title");
    attr_itps_node = b->FindGameObject("attr_itps_node");
    if (plat::RecyclableScrollRect* l = list.get()) {
        // The data source has to be set before OnOpen calls ReloadData, since the list asks this
        // form for its count and cells.
        l->SetDataSource(this);
        l->onBeginDragAction = [this] { OnBeginDrag(); };
    }
    // Kept so that OnUpdate can turn a distance in world space into the slider's own units.
    rootScale = transform()->localScale();
}

void UIDiverLevelForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (plat::Button* c = close_btn.get()) c->onClick.AddListener(this, &UIDiverLevelForm::OnCloseBtnClick);
    if (plat::GameObject* u = attr_tips_unlock_btn.get()) {
        if (auto* button = u->GetComponent<plat::Button>())
            button->onClick.AddListener(this, &UIDiverLevelForm::OnAttrUnlockBtnClick);
    }
    Levels = dataDiverLevel ? dataDiverLevel->GetAllData() : std::vector<int>{};
    // The order is turned round so the last id of the table takes index 0: 1, 2, 3 becomes 3, 2,
    // 1. Index and id therefore run in opposite directions, and IndexOfId has to be used to get
    // from one to the other.
    std::reverse(Levels.begin(), Levels.end());
    if (plat::RecyclableScrollRect* l = list.get()) l->ReloadData();
    ScrollToReached();
    // With no cell given this only hides the tooltip, which may still be showing from an earlier
    // opening.
    ShowAttrTips(false, nullptr);
}

void UIDiverLevelForm::ScrollToReached() {
    plat::RecyclableScrollRect* l = list.get();
    if (!l || !dataPlayer) return;
    const int reached = dataPlayer->userData->diverLevel;
    // Before the first climb diverLevel is 0 and matches no step, so the list goes to its last
    // index, where the reversal put the table's first step.
    l->ScrollToIndex(reached <= 0 ? GetItemCount() - 1 : IndexOfId(reached));
}

void UIDiverLevelForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* c = close_btn.get())
        c->onClick.RemoveListener(this, &UIDiverLevelForm::OnCloseBtnClick);
    if (plat::GameObject* u = attr_tips_unlock_btn.get()) {
        if (auto* button = u->GetComponent<plat::Button>())
            button->onClick.RemoveListener(this, &UIDiverLevelForm::OnAttrUnlockBtnClick);
    }
    Levels.clear();
    UGuiFormEx::OnClose(isShutdown, userData);
}

int UIDiverLevelForm::IndexOfId(int id) const {
    return UpgradeScreenKit::IndexOf(Levels, id);
}

void UIDiverLevelForm::SetCell(plat::RectTransform* cellObject, int index) {
    auto* cell = cellObject ? cellObject->gameObject()->GetComponent<UIDiverLevelCell>() : nullptr;
    // Levels is empty after OnClose, so the range test also turns away requests that arrive while
    // the form is closed.
    if (!cell || index < 0 || index >= GetItemCount() || !dataDiverLevel) return;
    currentId = Levels[index];
    cell->ConfigureCell(index, dataDiverLevel->GetDiverLevelData(currentId),
                        [this](bool show, UIDiverLevelCell* c) { ShowAttrTips(show, c); });
    // Remembers the cell showing the reached step. The list may reuse that cell for another step
    // later, which is why OnUpdate compares its id again before trusting it.
    if (dataPlayer && currentId == dataPlayer->userData->diverLevel) CurrentCell = cell;
}

void UIDiverLevelForm::ShowAttrTips(bool show, UIDiverLevelCell* cell) {
    plat::GameObject* node = attr_itps_node.get();
    if (!node) return;
    // A second tap on the selected cell toggles the tooltip without refilling it, and a call
    // without a cell hides it when show is false. Only a newly selected cell goes on to the code
    // that fills in the texts.
    if (!cell || cell == selectCell.get()) {
        Kit::SetActive(node, show ? !node->activeSelf() : false);
        return;
    }
    selectCell = cell;
    Kit::SetActive(node, show);
    const auto& step = cell->GetData();
    if (!step || !dataPlayer) return;
    const auto& user = *dataPlayer->userData;
    ::DataComponent* data = GameEntry::Data();
    auto* attributes = data ? data->GetData<Data::DataAttribute>() : nullptr;
    if (auto attr = attributes ? attributes->GetAttributeData(step->AttributeType()) : nullptr)
        Kit::SetText(attr_tips_title.get(), Data::DataText::Dictionary(attr->Des()));
    // Only the step right after diverLevel can offer anything. At diverLevel 4, step 5 with unlock
    // level 10 shows the lock line at level 8 and the button at level 10; steps 3 and 6 show
    // neither.
    const bool next = step->Id() == user.diverLevel + 1;
    const bool levelReached = ReachedLevel(user) >= step->UnlockLevel();
    Kit::SetActive(attr_tips_lock_text, next && !levelReached);
    if (plat::GameObject* lock = attr_tips_lock_text.get()) {
        Kit::SetText(lock->GetComponent<plat::Text>(),
                     plat::NetFormat(Data::DataText::Dictionary(UnlockInLevelKey), step->UnlockLevel()));
    }
    Kit::SetActive(attr_tips_unlock_btn, next && levelReached);
    if (plat::Text* cost = attr_tips_unlock_cost.get()) {
        cost->SetText(IntStringUtility::IntToString(step->Cost()));
        // The button stays visible when coins are short; the price colour is the hint, and
        // OnAttrUnlockBtnClick refuses the tap.
        Kit::SetPriceColor(cost, Kit::CanAfford(user.coinNum, step->Cost()));
    }
    if (plat::Text* des = attr_tips_des.get()) des->SetText(plat::NetFormat("+{0}", step->AttributeValue()));
}

void UIDiverLevelForm::OnCloseBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

// The climb costs its price, and only the next step can be climbed, once its level is reached.
void UIDiverLevelForm::OnAttrUnlockBtnClick() {
    UIDiverLevelCell* cell = selectCell.get();
    if (!cell || !cell->GetData() || !dataPlayer || !dataDiverLevel) return;
    const auto& step = *cell->GetData();
    auto& user = *dataPlayer->userData;
    // The conditions are tested again because the button's state dates from when the cell was
    // selected, and the profile may have changed since. Nothing is paid unless all of them hold.
    if (step.Id() != user.diverLevel + 1 || ReachedLevel(user) < step.UnlockLevel()) return;
    if (!Kit::CanAfford(user.coinNum, step.Cost()) || user.diverLevel >= dataDiverLevel->MaxLevel()) return;
    dataPlayer->AddCoin(BIorF(static_cast<std::int64_t>(-step.Cost())), "Upgrade", "DiverLevel", true);
    dataPlayer->AddDiverLevel();
    // diverLevel has just moved on to this cell's step. The previous CurrentCell would now fail
    // the id test in OnUpdate, and the bar would lose its exact target until the new step's cell
    // is bound again.
    CurrentCell = cell;
    ShowAttrTips(false, nullptr);
    ScrollToReached();
}

// Dropping the selection stops OnUpdate from moving the list to fit the tooltip while the player
// drags it. It also makes the next tap on the same cell fill the tooltip afresh.
void UIDiverLevelForm::OnBeginDrag() {
    selectCell.Reset();
    if (plat::GameObject* node = attr_itps_node.get()) Kit::SetActive(node, false);
}

void UIDiverLevelForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    plat::RecyclableScrollRect* l = list.get();
    if (!l || !dataPlayer) return;
    const int reached = dataPlayer->userData->diverLevel;
    if (plat::RectTransform* slider = Level_Slider.get()) {
        float height = 0.0f;
        UIDiverLevelCell* current = CurrentCell.get();
        // The exact height needs a cell that is visible and still shows the reached step;
        // otherwise the bar is either full or empty.
        if (current && current->gameObject()->activeInHierarchy() && current->GetId() == reached &&
            current->AttributeButton()) {
            const float scaleY = rootScale.y != 0.0f ? rootScale.y : 1.0f;
            // The world distance from bar to button is divided by the root's scale: 200 units at a
            // scale of 0.5 give a height of 400. A zero scale is replaced by 1 to avoid dividing
            // by zero.
            height = (current->AttributeButton()->transform()->position().y - slider->position().y) / scaleY;
        } else if (reached >= currentId) {
            plat::RectTransform* view = l->viewport ? l->viewport.get() : l->rectTransform();
            height = view ? view->rect().height : 0.0f;
        }
        slider->SetSizeDelta({slider->sizeDelta().x, std::max(0.0f, height)});
    }
    UIDiverLevelCell* selected = selectCell.get();
    plat::GameObject* node = attr_itps_node.get();
    if (!selected || !node || !selected->AttributeButton()) return;
    auto* button = selected->AttributeButton()->rectTransform();
    node->transform()->SetPosition({button->position().x, TopEdge(button), 0.0f});
    // A tooltip that sticks out above the list makes the list scroll until it fits. With content
    // height 2000, cell y -500 and cell height 200, the position is (2000 - 600) / 2000 = 0.7.
    // Empty content is skipped, as it would divide by zero.
    if (TopEdge(node->rectTransform()) > TopEdge(l->rectTransform())) {
        plat::RectTransform* content = l->content.get();
        const float H = content ? content->rect().height : 0.0f;
        const float y = selected->rectTransform()->anchoredPosition().y;
        const float h = selected->rectTransform()->rect().height;
        if (H > 0.0f) l->SetVerticalNormalizedPosition((H - std::fabs(y - h / 2)) / H);
    }
}

}  // namespace Varnel
