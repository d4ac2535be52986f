/*
 * Changes the profile's balances and counters and turns reward strings and kinds into such
 * changes. A spend is a negative amount, and the rule for one that exceeds the balance differs:
 * most counters stop at 0, while the key counters refuse the whole change. Where a change is
 * logged, analytics gets the real difference between the old and new balance, except for coins,
 * where it gets the requested amount. Saving is left to the caller, apart from the AddReward
 * overload that takes a kind, which ends with SaveData. The AddReward overload that takes a string
 * grants nothing itself and hands the parsed items to the award form.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

using namespace PlayerSupport;

// --- Currencies ---

void DataPlayer::AddCoin(const BIorF& value, const std::string& itemType, const std::string& itemId,
                         bool isEventFire) {
    // No floor is applied in this method, unlike for gems, so a caller that spends coins has to
    // check the balance first.
    userData->coinNum = userData->coinNum + value;
    if (value.f != 0 && Analytics()) {
        // The direction is carried by the source or sink argument, so the amount itself is logged
        // without its sign.
        Analytics()->LogCoinResource(value.f > 0 ? kSource : kSink, std::fabs(value.f), itemType, itemId);
    }
    if (isEventFire && m_services) m_services->FireCoinChange();
}

// Spendings beyond the balance stop at 0; analytics hears of what was actually spent.
void DataPlayer::AddGem(int value, const std::string& itemType, const std::string& itemId, bool isEventFire) {
    int before = userData->gem;
    int after = std::max(0, SaturatedAdd(before, value));
    // The change is taken after the floor at 0: with 30 gems and a value of -50, after is 0 and
    // change is -30, so a sink of 30 is logged. The 64-bit type keeps the subtraction from
    // overflowing.
    long long change = static_cast<long long>(after) - before;
    if (change != 0 && Analytics())
        Analytics()->LogGemResource(Flow(change), static_cast<int>(std::llabs(change)), itemType, itemId);
    // The balance is stored before the event fires, so a handler that reads the profile sees the
    // new count.
    userData->gem = after;
    if (isEventFire && m_services) {
        auto last = static_cast<std::int64_t>(static_cast<float>(before));
        m_services->FireDiamondChange(last, after);
    }
}

void DataPlayer::AddBall(const BIorF& value) {
    userData->ballNum = userData->ballNum + value;
    // A spend larger than the balance leaves exactly 0: 5 balls and a value of -8 give -3, which
    // is replaced.
    if (userData->ballNum.f <= 0) userData->ballNum = BIorF(0);
}

void DataPlayer::AddHeroToken(int value, const std::string& itemType, const std::string& itemId,
                              bool isEventFire) {
    int before = userData->heroTokenNum;
    int after = std::max(0, SaturatedAdd(before, value));
    // The same order as in AddGem applies: floor, difference, log, store, event. With 10 tokens
    // and a value of -25 the sink is 10. This event carries only the new balance.
    long long change = static_cast<long long>(after) - before;
    if (change != 0 && Analytics()) {
        Analytics()->LogHeroTokenResource(Flow(change), static_cast<int>(std::llabs(change)), itemType,
                                          itemId);
    }
    userData->heroTokenNum = after;
    if (isEventFire && m_services) m_services->FireHeroTokenChange(after);
}

// A hero the dictionaries do not know yet gets its entry.
void DataPlayer::AddHeroCard(int heroId, int value, const std::string&, bool) {
    // The reference points into the dictionary, so the assignment below updates the profile
    // directly. A negative value for a new hero leaves an entry of 0.
    int& cards = userData->heroCardDic[heroId];
    cards = std::max(0, SaturatedAdd(cards, value));
}

void DataPlayer::AddHeroUnlockCard(int heroId, int value, const std::string& itemType,
                                   const std::string& itemId, bool) {
    // This is a reference to the stored count, so it must be overwritten last; assigning it
    // earlier would make the difference below come out as 0.
    int& cards = userData->heroUnlockCardDic[heroId];
    int after = std::max(0, SaturatedAdd(cards, value));
    long long change = static_cast<long long>(after) - cards;
    if (change != 0 && Analytics()) {
        Analytics()->LogUnlockCardResource(Flow(change), static_cast<int>(std::llabs(change)), itemType,
                                           itemId);
    }
    cards = after;
}

void DataPlayer::AddExp(float value, const std::string&, bool isEventFire) {
    // Only the experience total changes here; the player level is not touched.
    userData->exp += value;
    if (isEventFire && m_services) m_services->FireUpdateHeroInfo();
}

float DataPlayer::ClampedAdd(float value, float delta) {
    float sum = value + delta;
    // For example, 2 and a delta of -5 give -3, which is returned as 0.
    return sum < 0 ? 0.0f : sum;
}

void DataPlayer::AddBluePrint(float value, BluePrintType bluePrintType, const std::string& itemType,
                              const std::string& itemId, bool) {
    float& count = userData->bluePrintDic[bluePrintType];
    float after = ClampedAdd(count, value);
    // Measured against the floored result, so spending 5 blueprints out of 3 logs a sink of 3. The
    // stored count is a reference and is therefore written only after this.
    float change = after - count;
    if (change != 0 && Analytics()) {
        Analytics()->LogBluePrintResource(change > 0 ? kSource : kSink, std::fabs(change), itemType, itemId);
    }
    count = after;
}

void DataPlayer::AddRareKey(int value, const std::string&, bool) {
    // Keys are refused, not floored: with 2 keys and a value of -3 the sum is -1, so an error is
    // logged and the 2 keys stay. The sum is widened to 64 bits so that the test itself cannot
    // overflow. The method returns nothing, so a caller must check the count beforehand to know
    // that a spend will go through.
    if (static_cast<long long>(userData->rareKey) + value < 0) {
        plat::Console::LogError("AddRareKey: {} += {} < 0", userData->rareKey, value);
        return;
    }
    userData->rareKey = SaturatedAdd(userData->rareKey, value);
}

void DataPlayer::AddEpicKey(int value, const std::string&, bool) {
    // The rule is the same as for rare keys: a spend the balance cannot cover changes nothing.
    if (static_cast<long long>(userData->epicKey) + value < 0) {
        plat::Console::LogError("AddEpicKey: {} += {} < 0", userData->epicKey, value);
        return;
    }
    userData->epicKey = SaturatedAdd(userData->epicKey, value);
}

void DataPlayer::AddTicketSkipAd(int ticketCount, bool isEventFire) {
    userData->ticketSkipAd = std::max(0, SaturatedAdd(userData->ticketSkipAd, ticketCount));
    // The event fires whenever it is asked for, even if the floor left the count unchanged.
    if (isEventFire && m_services) m_services->FireTicketSkipAdChange();
}

void DataPlayer::AddItem(EnumItemType itemType, int count) {
    // An entry is created on first use, even for a count of 0, and unlike the overload by id this
    // one applies no floor.
    int& n = userData->dicItemCounts[itemType];
    n = SaturatedAdd(n, count);
    if (m_services) m_services->FireUserItemChange(itemType);
}

void DataPlayer::AddItem(int id, int num) {
    // An id that is not held gets an entry only for a positive amount, so taking from it leaves no
    // trace. A held item that drops to 0 keeps its entry, and GetItemNum answers 0 in both cases.
    if (int* n = userData->DicItem.Find(id)) {
        *n = std::max(0, SaturatedAdd(*n, num));
    } else if (num > 0) {
        userData->DicItem.Add(id, num);
    }
}

int DataPlayer::GetSkipAdTicketCount() const {
    return userData->ticketSkipAd;
}

int DataPlayer::GetItemCount(EnumItemType itemType) const {
    // Find is used because a lookup must not create an entry, as indexing does in AddItem.
    const int* n = userData->dicItemCounts.Find(itemType);
    return n ? *n : 0;
}

int DataPlayer::GetItemNum(int id) const {
    const int* n = userData->DicItem.Find(id);
    return n ? *n : 0;
}

// --- Rewards ---

void DataPlayer::AddReward(const std::string& itemStr, int shopItemId,
                           std::shared_ptr<std::vector<ChestEquip>> equipIdList) {
    std::vector<std::shared_ptr<ItemInfo>> items;  // a stack: the last part is on top
    for (const auto& piece : CellText::Split(itemStr, '|')) {
        plat::Log::Info("reward: {}", piece);
        auto info = std::make_shared<ItemInfo>(piece);
        // A usable piece has at least three parts: "1_2_500" splits into 1, 2 and 500 and is kept,
        // while "1_500" has two and is only logged. A rejected piece does not stop the others.
        if (CellText::Split(piece, '_').size() > 2) {
            info->shopItemId = shopItemId;
            plat::Log::Info("itemInfo Count: {} type: {}", info->count.ToString(), info->name);
            items.push_back(info);
        } else {
            plat::Log::Error("【奖励获得】itemStr:{},reward:{}", itemStr, piece);
        }
    }
    plat::Log::Info("itemInfos.Count:{}", items.size());
    // Both lists are moved into the call, so the form takes them over. It is opened even when no
    // piece was accepted.
    if (m_services) m_services->OpenAwardForm(std::move(items), std::move(equipIdList));
}

void DataPlayer::AddReward(EnumItemType itemType, float num, int heroId) {
    // Only the two coin kinds use num as it is; the other counted kinds take the integer n. The
    // heroId matters only for hero unlock cards and random hero cards.
    int n = Trunc(num);
    switch (itemType) {
        // Shop coins and coins end up in the same balance and differ only in the id given to
        // analytics.
        case EnumItemType::ShopCoin:
            AddCoin(BIorF(num), "Shop", "ShopCoinReward", true);
            break;
        case EnumItemType::Coin:
            AddCoin(BIorF(num), "Shop", "CoinReward", true);
            break;
        case EnumItemType::Diamond:
            AddGem(n, "Shop", "ShopReward", true);
            break;
        case EnumItemType::Exp:
            AddExp(static_cast<float>(n), "", true);
            break;
        case EnumItemType::RareKey:
            AddRareKey(n);
            break;
        case EnumItemType::EpicKey:
            AddEpicKey(n);
            break;
        case EnumItemType::HeroToken:
            AddHeroToken(n, "Shop", "ShopBuy", true);
            break;
        case EnumItemType::HeroUnlockCard:
            AddHeroUnlockCard(heroId, n, "Shop", "ShopBuy");
            break;
        case EnumItemType::AdTicket:
            AddTicketSkipAd(n, true);
            break;
        case EnumItemType::GlovesBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Gloves, "Shop", "GlovesBluePrint", true);
            break;
        case EnumItemType::WeaponBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Weapon, "Shop", "WeaponBluePrint", true);
            break;
        case EnumItemType::ArmorBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Armor, "Shop", "ArmorBluePrint", true);
            break;
        case EnumItemType::HelmetBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Helmet, "Shop", "HelmetBluePrint", true);
            break;
        case EnumItemType::ShoesBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Shoes, "Shop", "ShoesBluePrint", true);
            break;
        case EnumItemType::RingBlueprint:
            AddBluePrint(static_cast<float>(n), BluePrintType::Ring, "Shop", "RingBluePrint", true);
            break;
        case EnumItemType::RandomHeroCard:
            AddHeroCard(heroId, n);
            break;
        case EnumItemType::Noad:
            // Permanent purchases are flags, so the amount is ignored and a repeated grant changes
            // nothing.
            userData->hasBoughtNoAd = true;
            break;
        case EnumItemType::Speed:
            userData->hasBoughtSpeedUpForever = true;
            break;
        // These kinds are known but change nothing here; listing them keeps them out of the
        // unknown-kind error below.
        case EnumItemType::PassExp:
        case EnumItemType::RandomBlueprint:
        case EnumItemType::RandomEquip:
        case EnumItemType::RandomHero:
        case EnumItemType::Pass:
            break;
        default:
            plat::Console::LogError("【获得奖励】未知类型:{},没有处理", ItemInfo::TypeName(itemType));
            break;
    }
    // One save serves all branches, including those that granted nothing, so paying several
    // rewards through this overload writes the file once per reward.
    SaveData();
}

void DataPlayer::AddReward(const ItemInfo& info) {
    int v = static_cast<int>(info.enumItemType);
    if (info.enumItemType == EnumItemType::ShopCoin) {
        // The count is added straight to the balance, so this path skips the analytics and the
        // change event of AddCoin, and it does not save.
        userData->coinNum = userData->coinNum + info.count;
    } else if ((v >= 2 && v <= 18) || (v >= 25 && v <= 29)) {
        // Granted by the award screen, not here.
    } else {
        plat::Console::LogError("xxx");
    }
}

std::optional<std::pair<std::string, std::string>> DataPlayer::GetSprite(EnumItemType enumItemType) const {
    using P = std::pair<std::string, std::string>;
    // The blueprint sprites have numbers that do not follow the order of the cases, so each name
    // is spelled out instead of being computed.
    switch (enumItemType) {
        case EnumItemType::ShopCoin:
            return P{"Shop", "ui_shop_coin_2"};
        case EnumItemType::Coin:
            return P{"Shop", "ui_coin"};
        case EnumItemType::Diamond:
            return P{"Shop", "ui_gem"};
        case EnumItemType::Exp:
            return P{"Community", "ui_exp"};
        case EnumItemType::RareKey:
            return P{"Shop", "ui_rareKey"};
        case EnumItemType::EpicKey:
            return P{"Shop", "ui_epicKey"};
        case EnumItemType::HeroToken:
            return P{"Shop", "ui_shop_token"};
        case EnumItemType::HeroUnlockCard:
            return P{"Shop", "ui_shop_yx"};
        case EnumItemType::AdTicket:
            return P{"Shop", "ui_shop_buyads_2"};
        case EnumItemType::RandomBlueprint:
            return P{"Shop", "ui_shop_tuzhi"};
        case EnumItemType::GlovesBlueprint:
            return P{"Equip", "ui_equip_bluePrint_3"};
        case EnumItemType::WeaponBlueprint:
            return P{"Equip", "ui_equip_bluePrint_1"};
        case EnumItemType::ArmorBlueprint:
            return P{"Equip", "ui_equip_bluePrint_5"};
        case EnumItemType::HelmetBlueprint:
            return P{"Equip", "ui_equip_bluePrint_4"};
        case EnumItemType::ShoesBlueprint:
            return P{"Equip", "ui_equip_bluePrint_6"};
        case EnumItemType::RingBlueprint:
            return P{"Equip", "ui_equip_bluePrint_2"};
        case EnumItemType::RandomEquip:
            return P{"Shop", "ui_shop_tuzhi"};
        case EnumItemType::RandomHero:
            return P{"Shop", "ui_shop_hero"};
        case EnumItemType::RandomHeroCard:
            return P{"Shop", "ui_shop_yxsp"};
        case EnumItemType::Noad:
            return P{"Shop", "ui_shop_ads_2"};
        case EnumItemType::Speed:
            return P{"Shop", "ui_zhuyeguanggao_speed"};
        // These two have no icon by design of the table, so they return nothing without the error
        // that an unlisted kind logs.
        case EnumItemType::PassExp:
        case EnumItemType::Pass:
            return std::nullopt;
        default:
            plat::Console::LogError("xxx");
            return std::nullopt;
    }
}

EnumItemType DataPlayer::GetItemType(const std::string& itemStr) const {
    std::string prefix, count;
    if (!ItemInfo::SplitPart(itemStr, prefix, count)) return EnumItemType::None;
    const EnumItemType* type = str2ItemType.Find(prefix);
    // None covers both a string that cannot be split and a prefix that is not in the table,
    // including those the constructor left out.
    return type ? *type : EnumItemType::None;
}

void DataPlayer::GetShopItem(int shopItemId) {
    auto* items = Module<DataShopItem>();
    // A missing module and an unknown id both give a null row, so the single check below handles
    // the two cases.
    auto row = items ? items->GetShopItemData(shopItemId) : nullptr;
    if (!row) {
        plat::Console::LogError("xxx");
        return;
    }
    if (row->Type() != 1) plat::Console::LogError("getshopitem type = {} 没有实现", row->Type());
    GetRewardItem(row->Item());
}

void DataPlayer::GetRewardItem(const std::string& itemsStr) {
    // Each piece goes to the ItemInfo overload, so shop coins are added at once, the award form is
    // not opened and saving is left to the caller.
    for (const auto& piece : CellText::Split(itemsStr, '|')) AddReward(ItemInfo(piece));
}

}  // namespace Varnel::Data
