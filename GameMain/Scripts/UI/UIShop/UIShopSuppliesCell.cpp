/*
 * Shows one supply chest and opens it for keys or for a watched ad. SetData finds the chest row
 * and the player; each redraw then runs through ShowSplliesChestInfo, which also works out the key
 * kind and the ad state that the click handlers and Update depend on. Both ways of opening roll
 * with GetRandomEquip and pay out with GiveEquips; one then takes keys, the other moves the next
 * ad time in the claim record. The guarantee counter lives in the player's profile, and the member
 * here is a copy taken from it.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"

#include <algorithm>
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/UI/UIShop/ChestRoll.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopSuppliesCell);

using Kit = UpgradeScreenKit;

namespace {
void SetSprite(plat::Image* image, const char* name) {
    if (image) image->SetSprite(SpriteLoadManage::Sprite("Shop", name));
}
}  // namespace

void UIShopSuppliesCell::Awake() {
    UIBehavior* b = Kit::Finder(gameObject());
    headTitle = b->FindTextMeshProUGUI("headTitle");
    remarkDesc = b->FindTextMeshProUGUI("remarkDesc");
    bg = b->FindImage("bg");
    chestImage = b->FindImage("chestImage");
    adBtnButton = b->FindButton("adBtn");
    // The same object is looked up twice, as a button for its clicks and as an image because its
    // picture depends on the chest.
    adBtnImage = b->FindImage("adBtn");
    adIcon = b->FindGameObject("adIcon");
    adTicketIcon = b->FindGameObject("adTicketIcon");
    ticketInfo = b->FindGameObject("ticketInfo");
    adTicketCountText = b->FindTextMeshProUGUI("adTicketCountText");
    keyBtnButton = b->FindButton("keyBtn");
    redPointTip = b->FindGameObject("redPointTip");
    keyIcon = b->FindImage("keyIcon");
    keyText = b->FindTextMeshProUGUI("keyText");
    countDownText = b->FindTextMeshProUGUI("countDownText");
    topIcon = b->FindImage("topIcon");
    bottomIcon = b->FindImage("bottomIcon");
}

// OnDisable undoes each step made here, so showing the cell again does not stack listeners and
// open two chests on one tap.
void UIShopSuppliesCell::OnEnable() {
    if (plat::Button* b = adBtnButton.get()) b->onClick.AddListener(this, &UIShopSuppliesCell::OnClickAdBtn);
    if (plat::Button* b = keyBtnButton.get())
        b->onClick.AddListener(this, &UIShopSuppliesCell::OnClickKeyBtn);
    if (!eventSubscriber) eventSubscriber = EventSubscriber::Create(this);
    eventSubscriber->Subscribe(UserItemChangeEventArgs::EventId,
                               plat::EventHandler::Of(this, &UIShopSuppliesCell::OnPlayerItemChange));
}

void UIShopSuppliesCell::OnDisable() {
    if (plat::Button* b = adBtnButton.get()) b->onClick.RemoveAllListeners();
    if (plat::Button* b = keyBtnButton.get()) b->onClick.RemoveAllListeners();
    Kit::Release(eventSubscriber);
}

void UIShopSuppliesCell::SetData(std::shared_ptr<Data::ShopItemInfoBase> info) {
    UIShopItem::SetData(info);
    // A record of another kind gives null here. The error is logged and the cell still draws: the
    // chest can be opened with keys, while the ad button stays disabled.
    shopChestInfo = std::dynamic_pointer_cast<Data::ShopChestInfo>(info);
    if (!shopChestInfo) plat::Log::Error("Xxx");
    if (::DataComponent* data = GameEntry::Data()) {
        if (auto* chests = data->GetData<Data::DataChest>(); chests && info)
            chestData = chests->GetDataChest(info->shopItemId);
        dataPlayer = data->GetData<Data::DataPlayer>();
    }
    RefreshUI();
}

void UIShopSuppliesCell::RefreshUI() {
    ShowSplliesChestInfo();
}

void UIShopSuppliesCell::OnPlayerItemChange(void*, plat::GameEventArgs&) {
    RefreshUI();
}

// One counter serves both chests (the saved profile keeps one); only the epic chest counts it down, so only
// the epic chest's GuaranteeTimes may seed it.
bool UIShopSuppliesCell::CountsGuarantee() const {
    return keyKind == Data::EnumItemType::EpicKey;
}

// Any kind other than RareKey is counted as epic keys, the same split OnClickKeyBtn makes when it
// takes them. Without a player the count is 0, which also stops a key opening.
int UIShopSuppliesCell::KeysHeld() const {
    if (!dataPlayer) return 0;
    return keyKind == Data::EnumItemType::RareKey ? dataPlayer->userData->rareKey
                                                  : dataPlayer->userData->epicKey;
}

// One key opens one chest, so this is both the number of equips to roll and the number of keys to
// take. A player above the limit keeps the rest for the next tap.
int UIShopSuppliesCell::GetOpenChestNum() const {
    return std::min(KeysHeld(), OpenChestMaxTimes);
}

void UIShopSuppliesCell::ShowSplliesChestInfo() {
    // Without a row or a player the cell keeps what it last showed.
    if (!chestData || !dataPlayer) return;
    auto& user = *dataPlayer->userData;
    // The price text is parsed as an item: its kind tells which key opens this chest, and its
    // count how many the button asks for. keyKind has to be set before CountsGuarantee and
    // KeysHeld are used below.
    Data::ItemInfo price(chestData->Price());
    keyKind = price.enumItemType;
    keysNeeded = static_cast<int>(price.count.f);
    // 0 means the counter has not been started. With GuaranteeTimes at 10, a stored 0 becomes 10
    // and the description shows 10, while a stored 7 stays 7. This has to come before the copy and
    // the description, which would otherwise show 0.
    if (CountsGuarantee() && user.shopChestGuaranteeTimes == 0)
        user.shopChestGuaranteeTimes = chestData->GuaranteeTimes();
    shopChestGuaranteeTimes = user.shopChestGuaranteeTimes;

    Kit::SetText(headTitle.get(), chestData->Name());
    if (plat::Image* icon = keyIcon.get()) {
        auto sprite = dataPlayer->GetSprite(keyKind);
        icon->SetSprite(sprite ? SpriteLoadManage::Sprite(sprite->first, sprite->second) : nullptr);
    }
    claimTimeSpan = chestData->AdCD();
    const bool rare = keyKind == Data::EnumItemType::RareKey;
    SetSprite(topIcon.get(), rare ? "ui_shop_chest_4" : "ui_shop_chest_7");
    SetSprite(bottomIcon.get(), rare ? "ui_shop_chest_5" : "ui_shop_chest_8");
    SetSprite(bg.get(), rare ? "ui_shop_chest_1" : "ui_shop_chest_2");
    SetSprite(adBtnImage.get(), rare ? "ui_shop_chest_3_1" : "ui_shop_chest_3_3");

    if (keyKind == Data::EnumItemType::EpicKey) {
        // Only the epic text is used as a format, with the remaining count as its argument.
        Kit::SetText(remarkDesc.get(), plat::NetFormat(chestData->Desc(), shopChestGuaranteeTimes));
    } else if (rare) {
        Kit::SetText(remarkDesc.get(), chestData->Desc());
    } else {
        plat::Log::Error("xxx");
    }

    // Without a claim record this is true, so no countdown starts. The ad button and the red point
    // therefore test shopChestInfo as well, or they would offer an ad that cannot be recorded.
    const bool adAvailable = !shopChestInfo || shopChestInfo->openAdGetDateTime <= ShopClock::NetNow();
    adClaimed = !adAvailable;
    // Needs the waiting time to be over, a record to write the next time into, and no video
    // already pending.
    if (plat::Button* b = adBtnButton.get()) b->SetInteractable(adAvailable && shopChestInfo && !m_adPending);

    const int tickets = dataPlayer->GetSkipAdTicketCount();
    Kit::SetActive(adIcon, tickets <= 0);
    Kit::SetActive(adTicketIcon, tickets > 0);
    Kit::SetActive(ticketInfo, tickets > 0);
    if (tickets > 0) Kit::SetText(adTicketCountText.get(), std::to_string(tickets));

    const int keys = KeysHeld();
    // The second test matters when the price count is 0: 0 <= 0 would enable the button for a
    // player without keys.
    if (plat::Button* b = keyBtnButton.get()) b->SetInteractable(keysNeeded <= keys && keys > 0);
    Kit::SetText(keyText.get(), plat::NetFormat("{0}/{1}", keys, Data::DataPlayer::GetOnceCanUseCount(keys)));
    // Lit when either way of opening is open. A pending video does not put it out, since
    // m_adPending is not part of the test.
    Kit::SetActive(redPointTip, (adAvailable && shopChestInfo) || keys > 0);
    Kit::SetActive(countDownText ? countDownText->gameObject() : nullptr, adClaimed);
    // Writes the time at once instead of leaving the old text until the next frame. If the wait
    // ends between the two clock readings, Update redraws once more, finds the ad available and
    // does not come back here.
    if (adClaimed) Update();
}

void UIShopSuppliesCell::Update() {
    if (!adClaimed || !shopChestInfo) return;
    const plat::TimeSpan left = shopChestInfo->openAdGetDateTime - ShopClock::NetNow();
    // The redraw enables the ad button and clears adClaimed, so later frames return at the first
    // test.
    if (left.Ticks() <= 0) {
        RefreshUI();
        return;
    }
    Kit::SetText(
        countDownText.get(),
        plat::NetFormat(Kit::Word(WordIDs::UIShopSuppliesCell_bg_countDownText),
                        TimeUtility::ChangeSecondsToShort(static_cast<std::int64_t>(left.TotalSeconds()))));
}

// Collects the chest's quality weights and all equip ids and hands them to ChestRoll. It gives the
// player nothing, but for a chest that counts the guarantee it can change the profile's counter,
// so it must be called only for a real opening and not for a preview.
std::vector<ChestEquip> UIShopSuppliesCell::GetRandomEquip(int equipCount) {
    std::vector<std::pair<int, int>> rates;
    std::vector<int> ids;
    if (::DataComponent* data = GameEntry::Data()) {
        if (auto* chests = data->GetData<Data::DataChest>(); chests && chestData)
            for (const auto& [quality, weight] : chests->GetEquipGotRate(chestData->Id()))
                rates.emplace_back(quality, weight);
        if (auto* equips = data->GetData<Data::DataEquip>()) ids = equips->GetAllEquipData().Keys();
    }
    Data::DataPlayer* player = dataPlayer;
    const int times = chestData ? chestData->GuaranteeTimes() : 0;
    // The flag says whether this chest counts at all. The first function takes one off and returns
    // the new count, the second puts the counter back to the chest's full number.
    ChestRoll::Guarantee guarantee{CountsGuarantee() && player != nullptr,
                                   [this, player] {
                                       player->DecreaseShopChestGuaranteeTimes(1);
                                       // Read back from the profile rather than worked out here,
                                       // so the copy cannot drift from the stored value.
                                       shopChestGuaranteeTimes = player->userData->shopChestGuaranteeTimes;
                                       return shopChestGuaranteeTimes;
                                   },
                                   [player, times] { player->userData->shopChestGuaranteeTimes = times; }};
    plat::Random& random = plat::Random::Global();
    // The first function scales a random fraction to percent, so 0.25 becomes 25. The second picks
    // an index below the given count.
    ChestRoll::Source source{[&random] { return random.ValueInclusive() * 100.0f; },
                             [&random](int count) { return random.Range(0, count); }};
    return ChestRoll::Roll(equipCount, rates, ids, guarantee, source);
}

// Joins the reward text of each equip with "|" in the order rolled, so "A" and "B" become "A|B".
// An empty list gives an empty text.
std::string UIShopSuppliesCell::GetRewardItemInfo(const std::vector<ChestEquip>& equips) const {
    std::string reward;
    ::DataComponent* data = GameEntry::Data();
    auto* table = data ? data->GetData<Data::DataEquip>() : nullptr;
    for (const ChestEquip& equip : equips) {
        auto row = table ? table->GetEquipData(equip.id) : nullptr;
        if (!reward.empty()) reward += "|";
        reward += row ? row->ChestShopItem() : "";
    }
    return reward;
}

void UIShopSuppliesCell::GiveEquips(const std::vector<ChestEquip>& equips) {
    if (!dataPlayer || equips.empty() || !chestData) return;
    // The list is copied to the heap because the one passed in is a temporary of the click
    // handler.
    dataPlayer->AddReward(GetRewardItemInfo(equips), chestData->Id(),
                          std::make_shared<std::vector<ChestEquip>>(equips));
}

void UIShopSuppliesCell::OnClickKeyBtn() {
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    if (!dataPlayer || !chestData) return;
    // Read once, before anything is given or taken, so the equips and the keys match: 3 keys
    // within the limit give 3 equips and take 3 keys.
    const int n = GetOpenChestNum();
    if (n <= 0) return;
    GiveEquips(GetRandomEquip(n));
    if (keyKind == Data::EnumItemType::RareKey) {
        dataPlayer->AddRareKey(-n, "OpenChest");
    } else {
        dataPlayer->AddEpicKey(-n, "OpenChest");
    }
    RefreshUI();
}

void UIShopSuppliesCell::OnClickAdBtn() {
    if (!shopChestInfo || !dataPlayer || !chestData || m_adPending) return;
    // Tested again at the tap because the button's state dates from the last redraw.
    if (shopChestInfo->openAdGetDateTime > ShopClock::NetNow()) return;
    Kit::PlaySound(EnumSound::Sound_UI_Tap);
    // Set before the redraw, which disables the button, and before WatchAd, whose callbacks clear
    // it again.
    m_adPending = true;
    RefreshUI();
    plat::Handle<UIShopSuppliesCell> self = this;
    // The callback holds the record and the waiting time itself, so it can set the next ad time
    // even when the cell no longer exists.
    auto info = shopChestInfo;
    const int adCd = chestData->AdCD();
    // The profile opens the ad-not-ready notice after a failed video; the failure only frees the button.
    dataPlayer->WatchAd(
        chestData->TapOnId(),
        [self, info, adCd](Data::EnumWatchAdType) {
            // Set before the redraw below, which then shows the countdown. With AdCD at 3600, a
            // video finished at 12:00 opens the next one at 13:00.
            info->openAdGetDateTime = ShopClock::NetNow() + plat::TimeSpan::FromSeconds(adCd);
            if (UIShopSuppliesCell* cell = self.get()) {
                cell->m_adPending = false;
                cell->GiveEquips(cell->GetRandomEquip(1));
                cell->RefreshUI();
            }
        },
        [self] {
            if (UIShopSuppliesCell* cell = self.get()) {
                // The next ad time is left as it was, so after a failed video the player can try
                // again at once.
                cell->m_adPending = false;
                cell->RefreshUI();
            }
        });
}

void UIShopSuppliesCell::AddPlayerResource() {
    if (!dataPlayer) return;
    constexpr int Coins = 20;
    // The icons that fly are the gain granted.
    dataPlayer->AddCoin(BIorF(static_cast<std::int64_t>(Coins)), "Shop", "ShopSupplies", true);
    // Saved before the animation starts, so the coins do not depend on it finishing.
    dataPlayer->SaveData();
    // Six icons stand for the 20 coins; the first number is the gain, the second how many icons
    // fly.
    PlayFlyItemAnim(Coins, 6, UIItemsFlyParam::ItemType::COIN);
}

void UIShopSuppliesCell::PlayFlyItemAnim(int deltaItemCount, int flyItemCount,
                                         UIItemsFlyParam::ItemType itemType) {
    ShopFlyRoutine::PlayFlyItemAnim(deltaItemCount, flyItemCount, itemType);
}

}  // namespace Varnel
