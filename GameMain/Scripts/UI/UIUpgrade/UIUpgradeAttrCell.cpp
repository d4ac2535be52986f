/*
 * Draws one node of the attribute upgrade chain: its icon, value, level badge, connecting lines
 * and red point. Awake resolves the widgets, OnEnable and OnDisable pair the coin subscription
 * with the tap listener, and ConfigureCell assigns a node and redraws it. The look follows from
 * two player values, maxUnlockUpgradeId for what is bought and playerLevel for what is reached.
 * One cell may also hold the background marker it was handed, which LateUpdate keeps at its line
 * position; buying is left to the owner behind the tipsShow callback.
 */
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeAttrCell.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIUpgradeAttrCell);

using Data::EnumUpgradeAttr;
using Kit = UpgradeScreenKit;

plat::GameObject* UIUpgradeAttrCell::Child(const char* name) const {
    UIBehavior* b = uiBehavior.get();
    return b ? b->FindGameObject(name) : nullptr;
}

void UIUpgradeAttrCell::Awake() {
    uiBehavior = UpgradeScreenKit::Finder(gameObject());
    UIBehavior* b = uiBehavior.get();
    line1 = Child("line1");
    line2 = Child("line2");
    // The same object as line2 above, taken as an image as well: the object is switched on and
    // off, the image gets the fill amount.
    line2Fill = b->FindImage("line2");
    unlockShow = Child("unlockShow");
    lockShow = Child("lockShow");
    lvInfo = Child("lvInfo");
    unlockLvBg = Child("unlockLvBg");
    lockLvBg = Child("lockLvBg");
    unlockIcon = b->FindImage("unlockIcon");
    lockIcon = b->FindImage("lockIcon");
    textLv = b->FindTextMeshProUGUI("textLv");
    textAddAttrValue1 = b->FindTextMeshProUGUI("textAddAttrValue1");
    textAddAttrValue2 = b->FindTextMeshProUGUI("textAddAttrValue2");
    root = Child("root");
    linePos = b->FindTransForm("linePos");
    RedPoint = Child("RedPoint");
    StarSpine = Child("StarSpine");
    CircleSpine = Child("CircleSpine");
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
}

// The coin subscription and the tap target live only while the cell is in view.
void UIUpgradeAttrCell::OnEnable() {
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(PlayerCoinChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIUpgradeAttrCell::OnPlayerCoinChange));
    // The button sits on the locked view, which ReFreshUI hides once the node is bought, so a
    // bought node takes no taps.
    if (plat::GameObject* l = lockShow.get()) {
        if (auto* button = l->GetComponent<plat::Button>())
            button->onClick.AddListener(this, &UIUpgradeAttrCell::OnAttributeButtonClick);
    }
}

void UIUpgradeAttrCell::OnDisable() {
    UpgradeScreenKit::Release(eventSubscriber);
    if (plat::GameObject* l = lockShow.get()) {
        if (auto* button = l->GetComponent<plat::Button>())
            button->onClick.RemoveListener(this, &UIUpgradeAttrCell::OnAttributeButtonClick);
    }
    // Lets go of the marker, so a cell out of view no longer moves it away from the cell that
    // should have it.
    bgLine.Reset();
}

// The owner passes the marker to the cell, and the cell decides whether it is the one to hold it.
void UIUpgradeAttrCell::ConfigureCell(int index, std::shared_ptr<Data::UpgradeData> data, TipsShow show,
                                      plat::GameObject* bg) {
    CellIndex = index;
    upgradeData = std::move(data);
    tipsShow = std::move(show);
    ReFreshUI();
    // The marker sits on the first attack node of the next player level.
    bgLine.Reset();
    // At player level 3 this picks an attack node with PlayerLv 4; every other cell keeps bgLine
    // empty and leaves the marker alone.
    if (upgradeData && dataPlayer &&
        Kit::ParseUpgradeAttr(upgradeData->AttriType()) == EnumUpgradeAttr::ATK &&
        upgradeData->PlayerLv() == dataPlayer->userData->playerLevel + 1 && IsFirstAttackOfItsLevel()) {
        bgLine = bg;
        // Placed at once, without waiting for the next LateUpdate.
        RefreshBgLine();
    }
}

// A level may hold more than one attack node; only its first takes the marker, or two cells in view
// would both move it and the later one would win.
bool UIUpgradeAttrCell::IsFirstAttackOfItsLevel() const {
    Data::DataUpgrade* chain = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataUpgrade>() : nullptr;
    // Without chain data there is nothing to compare with, so the node counts as the first.
    if (!chain || !upgradeData) return true;
    // Walks back through consecutive ids until the level changes or an id has no node. If ids 10,
    // 11 and 12 of one level are attack, health and attack, node 12 passes 11, meets 10 and
    // returns false; node 10 meets id 9 of the level before and returns true.
    for (int id = upgradeData->Id() - 1;; --id) {
        std::shared_ptr<Data::UpgradeData> before = chain->GetUpgradeData(id);
        if (!before || before->PlayerLv() != upgradeData->PlayerLv()) return true;
        if (Kit::ParseUpgradeAttr(before->AttriType()) == EnumUpgradeAttr::ATK) return false;
    }
}

void UIUpgradeAttrCell::RefreshBgLine() {
    plat::GameObject* marker = bgLine.get();
    plat::Transform* at = linePos.get();
    // Copies the world position, so the marker need not be a child of the cell.
    if (marker && at) marker->transform()->SetPosition(at->position());
}

// Runs after the frame's updates, so the marker follows the cell when the list has been scrolled
// in that frame.
void UIUpgradeAttrCell::LateUpdate() {
    RefreshBgLine();
}

// Maps the three known attributes to their icons; another value is logged and gives null, which
// ReFreshUI allows for.
const plat::Sprite* UIUpgradeAttrCell::LoadAttrSprite(EnumUpgradeAttr attr) {
    switch (attr) {
        case EnumUpgradeAttr::ATK:
            return SpriteLoadManage::Sprite("Community", "ui_common_item_3");
        case EnumUpgradeAttr::HP:
            return SpriteLoadManage::Sprite("Community", "ui_common_item_2");
        case EnumUpgradeAttr::DEF:
            return SpriteLoadManage::Sprite("Community", "ui_common_item_1");
        default:
            plat::Console::LogError("xx");
            return nullptr;
    }
}

bool UIUpgradeAttrCell::HasRedPoint() const {
    if (!upgradeData || !dataPlayer) return false;
    const auto& user = *dataPlayer->userData;
    // Shown only on the next node to buy: with maxUnlockUpgradeId 7 that is id 8, provided its
    // PlayerLv is not above the player's level and the coins cover its cost.
    return user.maxUnlockUpgradeId < upgradeData->Id() && upgradeData->PlayerLv() <= user.playerLevel &&
           upgradeData->Id() == user.maxUnlockUpgradeId + 1 &&
           Kit::CanAfford(user.coinNum, upgradeData->Cost());
}

void UIUpgradeAttrCell::ReFreshUI() {
    if (!upgradeData || !dataPlayer) {
        // Hides only the content under root; the cell object stays active and shows it again when
        // a later refresh has data.
        Kit::SetActive(root, false);
        return;
    }
    Kit::SetActive(root, true);
    const auto& user = *dataPlayer->userData;
    const EnumUpgradeAttr attr = Kit::ParseUpgradeAttr(upgradeData->AttriType());
    const plat::Sprite* icon = LoadAttrSprite(attr);
    for (plat::Image* image : {unlockIcon.get(), lockIcon.get()}) {
        if (!image) continue;
        image->SetSprite(icon);
        // The native size comes from the sprite, so it is applied only when there is one.
        if (icon) image->SetNativeSize();
    }
    if (plat::Text* t = textLv.get()) t->SetText(std::to_string(upgradeData->PlayerLv()));
    std::string value("+");
    value += IntStringUtility::IntToString(upgradeData->AttriValue());
    if (plat::Text* t = textAddAttrValue1.get()) t->SetText(value);
    if (plat::Text* t = textAddAttrValue2.get()) t->SetText(value);
    // Nodes are bought in id order, so a single highest id tells the state of each: at 7, ids up
    // to 7 are bought and 8 is not.
    const bool bought = user.maxUnlockUpgradeId >= upgradeData->Id();
    Kit::SetActive(unlockShow, bought);
    Kit::SetActive(lockShow, !bought);
    Kit::SetActive(RedPoint, HasRedPoint());
    switch (attr) {
        case EnumUpgradeAttr::ATK:
            // Only attack nodes carry the level badge, and its two backgrounds exclude each other:
            // the unlocked one from the node's PlayerLv on, the locked one below it.
            Kit::SetActive(lvInfo, true);
            Kit::SetActive(unlockLvBg, user.playerLevel >= upgradeData->PlayerLv());
            Kit::SetActive(lockLvBg, user.playerLevel < upgradeData->PlayerLv());
            break;
        case EnumUpgradeAttr::HP:
        case EnumUpgradeAttr::DEF:
            Kit::SetActive(lvInfo, false);
            break;
        default:
            plat::Console::LogError("xx");
            break;
    }
    Data::DataUpgrade* chain = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataUpgrade>() : nullptr;
    // The last node of the chain has nothing to connect to, so both lines go and the fill below is
    // skipped.
    if (chain && upgradeData->Id() == chain->GetMaxId()) {
        Kit::SetActive(line1, false);
        Kit::SetActive(line2, false);
        return;
    }
    Kit::SetActive(line1, true);
    // line2 lies over the way already reached, so it stays hidden on nodes above the player's
    // level.
    if (user.playerLevel < upgradeData->PlayerLv()) {
        Kit::SetActive(line2, false);
    } else {
        Kit::SetActive(line2, true);
        // At player level 5 a defence node of level 5 is filled to 0.5, one of level 4 fully, and
        // an attack or health node of level 5 also fully. The full value must be set explicitly,
        // because a recycled cell may still hold 0.5.
        const bool half = attr == EnumUpgradeAttr::DEF && upgradeData->PlayerLv() == user.playerLevel;
        if (plat::Image* fill = line2Fill.get()) fill->SetFillAmount(half ? 0.5f : 1.0f);
    }
}

void UIUpgradeAttrCell::OnAttributeButtonClick() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (tipsShow) tipsShow(true, this);
}

void UIUpgradeAttrCell::OnPlayerCoinChange(void*, plat::GameEventArgs&) {
    // A change of coins can turn the red point on or off; the redraw covers the whole node, and
    // bgLine is left as ConfigureCell set it.
    ReFreshUI();
}

// Plays the two unlock effects once each; either may be absent without stopping the other.
void UIUpgradeAttrCell::PlayCellUnlockAnim() {
    for (auto [view, animation] :
         {std::pair{StarSpine.get(), "star"}, std::pair{CircleSpine.get(), "animation"}}) {
        if (!view) continue;
        view->SetActive(true);
        auto* graphic = view->GetComponent<plat::SkeletonGraphic>();
        if (!graphic || !graphic->skeletonData()) {
            // An effect without skeleton data would never complete, so it is hidden again here.
            view->SetActive(false);
            continue;
        }
        // The callback keeps a handle rather than the raw pointer, because the object may be
        // destroyed before the animation ends.
        plat::Handle<plat::GameObject> shown = view;
        // Bound before the animation starts, so its completion finds the handler that hides the
        // effect.
        graphic->state().Complete.Bind(this, [shown](plat::TrackEntry&) {
            if (plat::GameObject* g = shown.get()) g->SetActive(false);
        });
        // Passing false plays it without looping, so the effect is shown once and then hidden by
        // the handler above.
        graphic->state().SetAnimation(0, animation, false);
    }
}

plat::Vector3 UIUpgradeAttrCell::Position() const {
    plat::GameObject* r = root.get();
    // Without root the cell's own position is used, so the caller gets a usable point either way.
    return r ? r->transform()->position() : transform()->position();
}

int UIUpgradeAttrCell::GetId() const {
    // Gives -1 while no node is assigned.
    return upgradeData ? upgradeData->Id() : -1;
}

}  // namespace Varnel
