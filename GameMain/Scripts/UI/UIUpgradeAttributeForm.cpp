/*
 * Runs the attribute-upgrade chain screen. OnInit finds the parts and makes the form the list's
 * data source; OnOpen builds the id list, and the scroll view then asks SetCell to fill each cell.
 * A tapped cell calls ShowAttrTips, which places and fills the single tooltip, and a purchase
 * there comes back through OnCostCoinSuccess to scroll on and hide it. The player's
 * maxUnlockUpgradeId decides where the list scrolls and which node the tutorial points at.
 * Listeners added in OnOpen are taken off in OnClose.
 */
#include "GameMain/Scripts/UI/UIUpgradeAttributeForm.h"

#include <algorithm>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/UserGuideType.h"
#include "GameMain/Scripts/Event/ChangeUserGuidePosEventArgs.h"
#include "GameMain/Scripts/Event/CloseUIGuideUnlockFormEventArgs.h"
#include "GameMain/Scripts/Event/MainFormBottomToggleOrderChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIGuideUnlockUpgradeParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeTipItem.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUpgradeAttributeForm);

using Kit = UpgradeScreenKit;

namespace {
constexpr const char* kGuideTargetPath = "root/up/lockShow";

void SwitchOffOverrideSorting(plat::Transform* t) {
    if (!t) return;
    if (auto* canvas = t->gameObject()->GetComponent<plat::Canvas>()) canvas->SetOverrideSorting(false);
}
}  // namespace

void UIUpgradeAttributeForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    recyclableScrollView = b->Find<plat::RecyclableScrollRect>("recyclableScrollView");
    if (plat::RecyclableScrollRect* list = recyclableScrollView.get()) {
        // The source must be set before OnOpen calls ReloadData, since the item count and the
        // cells come from this form.
        list->SetDataSource(this);
        list->onBeginDragAction = [this] { OnBeginDrag(); };
    }
    uiUpgradeTipItem = b->Find<UIUpgradeTipItem>("UIUpradeTipItem");
    // Called directly so that the tooltip's parts are ready even if its object has not been awake
    // yet.
    if (UIUpgradeTipItem* tip = uiUpgradeTipItem.get()) tip->Init();
    line = b->FindGameObject("line");
    btnBg = b->FindButton("btnBg");
    workshopBtn = b->FindButton("WorkshopBtn");
    diverBtn = b->FindButton("DiverBtn");
    if (::DataComponent* data = GameEntry::Data()) {
        dataPlayer = data->GetData<Data::DataPlayer>();
        dataUpgrade = data->GetData<Data::DataUpgrade>();
    }
    // Parks the shared marker far away from the screen's centre, so it is not seen before a cell
    // makes use of it.
    if (plat::GameObject* marker = line.get()) marker->transform()->SetLocalPosition({0, 10000, 0});
}

void UIUpgradeAttributeForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIUpgradeAttributeForm::OnMainFormToggleValueChanged));
    if (plat::Button* b = btnBg.get()) b->onClick.AddListener(this, &UIUpgradeAttributeForm::OnClickBtnBg);
    // Nothing in the game opens the workshop or the diver track: their buttons are there to try them with
    // --dev-tools.
    for (plat::Button* b : {workshopBtn.get(), diverBtn.get()})
        if (b) b->gameObject()->SetActive(DevTools::Enabled());
    if (plat::Button* b = workshopBtn.get())
        b->onClick.AddListener(this, &UIUpgradeAttributeForm::OnWorkshopBtnClick);
    if (plat::Button* b = diverBtn.get())
        b->onClick.AddListener(this, &UIUpgradeAttributeForm::OnDiverBtnClick);

    // Two empty cells at each end; the chain climbs from the first node at the bottom.
    upgradeIds.clear();
    if (dataUpgrade) upgradeIds = dataUpgrade->GetDicData().Keys();
    // Keys 1, 2, 3 become 3, 2, 1 and, with the padding, -1, -1, 3, 2, 1, -1, -1. The negative ids
    // are what SetCell turns into empty cells.
    std::reverse(upgradeIds.begin(), upgradeIds.end());
    upgradeIds.insert(upgradeIds.begin(), {-1, -1});
    upgradeIds.insert(upgradeIds.end(), {-1, -1});

    if (plat::RecyclableScrollRect* list = recyclableScrollView.get()) {
        list->ReloadData();
        const bool levelled = dataPlayer && dataPlayer->userData->playerLevel >= 1;
        // Aims one node above the next purchase: with maxUnlockUpgradeId at 1, the next node is 2
        // and the list scrolls to 3. A player below level 1, or missing player data, gets the last
        // index, which is the bottom of the chain.
        list->ScrollToIndex(levelled ? IndexOfId(dataPlayer->userData->maxUnlockUpgradeId + 2)
                                     : GetItemCount() - 1);
    }
    if (UIUpgradeTipItem* tip = uiUpgradeTipItem.get()) tip->gameObject()->SetActive(false);
    ShowAttrTips(false, nullptr);
    Kit::Fire(CloseUIGuideUnlockFormEventArgs::Create());
    Kit::Fire(MainFormBottomToggleOrderChangeEventArgs::Create());

    // The delayed call holds a handle instead of a raw pointer, so it can tell when the form has
    // been destroyed before the 0.2 delay runs out.
    plat::Handle<UIUpgradeAttributeForm> self = this;
    m_guideCall = plat::Tween::DelayedCall(
        0.2f,
        [self] {
            if (UIUpgradeAttributeForm* form = self.get()) {
                if (form->Visible()) form->OpenUserGuideForm();
            }
        },
        true);
}

void UIUpgradeAttributeForm::OnClose(bool isShutdown, void* userData) {
    // A pending guide call is stopped first, so that it cannot open the tutorial over a closed
    // form.
    if (m_guideCall) m_guideCall->Kill();
    m_guideCall.reset();
    // The listeners are added on every open, so leaving them here would make one tap fire several
    // times after reopening.
    if (plat::Button* b = btnBg.get()) b->onClick.RemoveListener(this, &UIUpgradeAttributeForm::OnClickBtnBg);
    if (plat::Button* b = workshopBtn.get())
        b->onClick.RemoveListener(this, &UIUpgradeAttributeForm::OnWorkshopBtnClick);
    if (plat::Button* b = diverBtn.get())
        b->onClick.RemoveListener(this, &UIUpgradeAttributeForm::OnDiverBtnClick);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIUpgradeAttributeForm::OnWorkshopBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIBattleUpgradeForm);
}

void UIUpgradeAttributeForm::OnDiverBtnClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIDiverLevelForm);
}

int UIUpgradeAttributeForm::IndexOfId(int id) const {
    // Returns the first match. Asking for -1 therefore finds the top padding cell at index 0 and
    // not "absent", so pass real node ids.
    return UpgradeScreenKit::IndexOf(upgradeIds, id);
}

void UIUpgradeAttributeForm::SetCell(plat::RectTransform* cellObject, int index) {
    auto* cell = cellObject ? cellObject->gameObject()->GetComponent<UIUpgradeAttrCell>() : nullptr;
    // The bounds test also protects the direct access to upgradeIds below.
    if (!cell || index < 0 || index >= GetItemCount()) return;
    const int id = upgradeIds[index];
    std::shared_ptr<Data::UpgradeData> node =
        id < 0 || !dataUpgrade ? nullptr : dataUpgrade->GetUpgradeData(id);
    // The callback captures this form, and the same marker object goes to every cell.
    cell->ConfigureCell(
        index, std::move(node), [this](bool show, UIUpgradeAttrCell* c) { ShowAttrTips(show, c); },
        line.get());
}

// The lock of the node the player is to buy next, while it is in view; else the lock under the second
// cell of the list's content.
plat::Transform* UIUpgradeAttributeForm::GuideTarget() const {
    plat::RecyclableScrollRect* list = recyclableScrollView.get();
    if (!list || !dataPlayer) return nullptr;
    if (plat::RectTransform* next = list->CellAt(IndexOfId(dataPlayer->userData->maxUnlockUpgradeId + 1)))
        return next->Find(kGuideTargetPath);
    plat::RectTransform* content = list->content.get();
    // The fallback reads child 1, so it needs at least two children in the content.
    if (!content || content->childCount() < 2) return nullptr;
    return content->GetChild(1)->Find(kGuideTargetPath);
}

void UIUpgradeAttributeForm::OpenUserGuideForm() {
    if (!dataPlayer) return;
    const bool* done = dataPlayer->userData->userGuideDic.Find(Data::UserGuideType::UpgradeUnlock);
    // A missing entry means the step has never been recorded and counts as not done.
    if (done && *done) return;
    if (plat::UIModule* ui = GameEntry::UI())
        UIExtension::OpenUIForm(*ui, EnumUIForm::UIGuideUnlockUpgradeForm,
                                UIGuideUnlockUpgradeParam::Create(GuideTarget()));
}

void UIUpgradeAttributeForm::SetUserGuideTargetUICanvas() {
    SwitchOffOverrideSorting(GuideTarget());
}

// Handles both choosing a node and toggling the tooltip. A new cell, or the same cell with another
// node, fills and moves the tooltip; tapping the same node again flips it between shown and
// hidden. A null cell skips the selection part, so (false, nullptr) simply hides the tooltip.
void UIUpgradeAttributeForm::ShowAttrTips(bool show, UIUpgradeAttrCell* cell) {
    UIUpgradeTipItem* tip = uiUpgradeTipItem.get();
    if (!tip) return;
    plat::GameObject* tipObject = tip->gameObject();
    // The list reuses its cells: the selected cell may show another node by now, which is a new choice.
    if (cell && (cell != selectCell.get() || tip->Shown() != cell->GetData())) {
        selectCell = cell;
        tipObject->SetActive(show);
        tip->SetData(cell->GetData(), [this] { OnCostCoinSuccess(); });
        // The tutorial now moves from the node's lock to the buy button, so the lock gives up its
        // own sorting before the new target is announced.
        SetUserGuideTargetUICanvas();
        UIBehavior* tipFinder = tipObject->GetComponent<UIBehavior>();
        plat::Transform* buy = tipFinder ? tipFinder->FindTransForm("btnUnlock") : nullptr;
        Kit::Fire(ChangeUserGuidePosEventArgs::Create(buy));
        // Uses world positions, since the cell and the tooltip need not share a parent.
        tipObject->transform()->SetPosition(cell->Position());
        return;
    }
    tipObject->SetActive(show ? !tipObject->activeSelf() : false);
}

// Called by the tooltip after a successful purchase.
void UIUpgradeAttributeForm::OnCostCoinSuccess() {
    if (!dataPlayer) return;
    // Looks further ahead than on opening: with maxUnlockUpgradeId at 4, the next purchase is 5
    // and the list scrolls to 7.
    const int index = IndexOfId(dataPlayer->userData->maxUnlockUpgradeId + 3);
    Kit::Fire(ChangeUserGuidePosEventArgs::Create(nullptr));
    // The tutorial step ends once; a later purchase must not report it again.
    const bool* done = dataPlayer->userData->userGuideDic.Find(Data::UserGuideType::UpgradeUnlock);
    if (!done || !*done) dataPlayer->FinishGuideStep(Data::UserGuideType::UpgradeUnlock);
    if (plat::RecyclableScrollRect* list = recyclableScrollView.get()) list->ScrollToIndex(index);
    ShowAttrTips(false, nullptr);
    if (UIUpgradeTipItem* tip = uiUpgradeTipItem.get()) {
        // The buy button may have been the tutorial's target, so its canvas also goes back to
        // normal sorting.
        if (auto* finder = tip->gameObject()->GetComponent<UIBehavior>())
            SwitchOffOverrideSorting(finder->FindTransForm("btnUnlock"));
    }
}

void UIUpgradeAttributeForm::OnClickBtnBg() {
    // Keeps selectCell, so a later tap on the same node takes the toggle path and shows the
    // tooltip again.
    ShowAttrTips(false, nullptr);
}

void UIUpgradeAttributeForm::OnBeginDrag() {
    // Dragging moves the cells away from the tooltip. Forgetting the selection makes the next tap
    // count as a new choice, which places the tooltip afresh even on the same node.
    selectCell.Reset();
    if (UIUpgradeTipItem* tip = uiUpgradeTipItem.get()) {
        if (tip->gameObject()->activeSelf()) tip->gameObject()->SetActive(false);
    }
}

void UIUpgradeAttributeForm::OnMainFormToggleValueChanged(void*, plat::GameEventArgs& e) {
    // The cast is unchecked and relies on this handler being subscribed under
    // MainFormTogglesEventArgs::EventId.
    auto& toggle = static_cast<MainFormTogglesEventArgs&>(e);
    if (toggle.ToggleType != MainFormToggleType::Upgrade) Close();
}

}  // namespace Varnel
