/*
 * Draws one step of the diver level track and reports taps on it to its owner. Awake resolves the
 * widgets and player data, OnEnable and OnDisable pair the coin subscription with the button
 * listener, and ConfigureCell assigns a step and redraws. FreshUI derives the whole look by
 * comparing the step's id with the player's diverLevel, so it can run again at any time, as it
 * does on coin changes. The cell does not climb by itself: a tap only calls the tipsShow callback.
 */
#include "GameMain/Scripts/UI/UIUpgrade/UIDiverLevelCell.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Attribute/DataAttribute.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UIDiverLevelForm.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIDiverLevelCell);

using Kit = UpgradeScreenKit;

void UIDiverLevelCell::Awake() {
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    level_bg = b->FindGameObject("level_bg");
    level_text = b->FindTextMeshProUGUI("level_text");
    line = b->FindImage("line");
    level_line1 = b->FindGameObject("level_line1");
    attribute_icon = b->FindImage("attribute_icon");
    attribute_btn = b->FindButton("attribute_btn");
    UpPoint = b->FindGameObject("UpPoint");
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
}

// Both hooks are undone in OnDisable, so switching the cell off and on does not stack listeners.
void UIDiverLevelCell::OnEnable() {
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(PlayerCoinChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIDiverLevelCell::OnPlayerCoinChange));
    if (plat::Button* b = attribute_btn.get())
        b->onClick.AddListener(this, &UIDiverLevelCell::OnAttributeButtonClick);
}

void UIDiverLevelCell::OnDisable() {
    UpgradeScreenKit::Release(eventSubscriber);
    if (plat::Button* b = attribute_btn.get())
        b->onClick.RemoveListener(this, &UIDiverLevelCell::OnAttributeButtonClick);
}

// Replaces everything tied to the previous step, callback included, so a recycled cell can not
// report a tap to its old owner.
void UIDiverLevelCell::ConfigureCell(int index, std::shared_ptr<Data::DiverLevelData> data, TipsShow show) {
    CellIndex = index;
    diverLevelData = std::move(data);
    tipsShow = std::move(show);
    FreshUI();
}

bool UIDiverLevelCell::CanClimb() const {
    if (!diverLevelData || !dataPlayer) return false;
    const auto& user = *dataPlayer->userData;
    // Steps are climbed one at a time: at diverLevel 6 only id 7 can qualify, and then only if the
    // player's reached level meets UnlockLevel and the coins cover the cost.
    return diverLevelData->Id() == user.diverLevel + 1 &&
           UIDiverLevelForm::ReachedLevel(user) >= diverLevelData->UnlockLevel() &&
           Kit::CanAfford(user.coinNum, diverLevelData->Cost());
}

void UIDiverLevelCell::FreshUI() {
    // OnEnable subscribes to coin changes, so an event can arrive before ConfigureCell has given
    // the cell a step.
    if (!diverLevelData || !dataPlayer) return;
    const auto& user = *dataPlayer->userData;
    const int id = diverLevelData->Id();
    ::DataComponent* data = GameEntry::Data();
    auto* attributes = data ? data->GetData<Data::DataAttribute>() : nullptr;
    auto* track = data ? data->GetData<Data::DataDiverLevel>() : nullptr;
    if (auto attr = attributes ? attributes->GetAttributeData(diverLevelData->AttributeType()) : nullptr) {
        if (plat::Image* icon = attribute_icon.get())
            icon->SetSprite(SpriteLoadManage::Sprite(attr->Atlas(), attr->Icon()));
    }
    if (plat::Image* l = line.get()) {
        // The line leads on to the next step, so the last step, whose id equals MaxLevel, has
        // none; missing track data hides it too.
        const bool below = track && id < track->MaxLevel();
        Kit::SetActive(l->gameObject(), below);
        // Strictly below: at diverLevel 5 the line of step 4 takes the first sprite, while those
        // of steps 5 and 6 take the second, since the way on from step 5 is not climbed yet.
        l->SetSprite(
            SpriteLoadManage::Sprite("Level", id < user.diverLevel ? "rwsj_langan" : "rwsj_zonggan"));
    }
    Kit::SetActive(UpPoint, CanClimb());
    // A ShowLevel of 0 or less marks a step without a level badge, so the badge and its line are
    // hidden together.
    const bool shown = diverLevelData->ShowLevel() > 0;
    Kit::SetActive(level_bg, shown);
    Kit::SetActive(level_line1, shown);
    if (shown) {
        if (plat::Text* t = level_text.get()) t->SetText(std::to_string(diverLevelData->ShowLevel()));
    }
    if (plat::Button* b = attribute_btn.get()) {
        // Here the current step counts as reached: at diverLevel 5 the buttons of steps 1 to 5
        // take the first sprite and step 6 the second, unlike the line above.
        if (auto* image = b->gameObject()->GetComponent<plat::Image>())
            image->SetSprite(SpriteLoadManage::Sprite(
                "Level", id <= user.diverLevel ? "rwsj_shikuang_lan" : "rwsj_shikuang"));
    }
}

void UIDiverLevelCell::OnAttributeButtonClick() {
    // Passes the cell itself, so the owner can read the step and its button from it.
    if (tipsShow) tipsShow(true, this);
}

void UIDiverLevelCell::OnPlayerCoinChange(void*, plat::GameEventArgs&) {
    // The balance can change whether UpPoint shows, and a full redraw also picks up a changed
    // diverLevel.
    FreshUI();
}

int UIDiverLevelCell::GetId() const {
    return diverLevelData ? diverLevelData->Id() : -1;
}

}  // namespace Varnel
