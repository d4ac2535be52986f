#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/GameProfileServices.h"
#include "GameMain/Scripts/Data/Player/ModuleProfileTables.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TypeRegistry.h"

namespace Varnel::Data {

namespace {

plat::TypeRegistration<DataPlayer, ::Data> s_registration("Varnel.Data.DataPlayer");

constexpr int kSource = 1;
constexpr int kSink = 2;

GameAnalyticsManager* Analytics() {
    return GameAnalyticsManager::Instance();
}

int Flow(long long change) {
    return change > 0 ? kSource : kSink;
}

// A float count truncated toward zero, saturating instead of overflowing.
int Trunc(float n) {
    if (std::isnan(n)) return 0;
    if (n >= 2147483647.0f) return INT_MAX;
    if (n <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(n);
}

int SaturatedAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

bool ParseInt(std::string_view text, int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<BluePrintType> BluePrintFromPart(const std::string& part) {
    static const std::pair<const char*, BluePrintType> names[] = {
        {"None", BluePrintType::None},     {"Weapon", BluePrintType::Weapon}, {"Ring", BluePrintType::Ring},
        {"Gloves", BluePrintType::Gloves}, {"Helmet", BluePrintType::Helmet}, {"Armor", BluePrintType::Armor},
        {"Shoes", BluePrintType::Shoes}};
    for (auto& [name, type] : names) {
        if (part == name) return type;
    }
    return std::nullopt;
}

std::optional<EnumEffectType> EffectOfUpgradeAttr(const std::string& attr) {
    if (attr == "ATK") return EnumEffectType::Attack;
    if (attr == "HP") return EnumEffectType::MaxHealth;
    if (attr == "DEF") return EnumEffectType::Defense;
    return std::nullopt;
}

bool IsAllHeroAttr(AllHeroAttrType type) {
    int v = static_cast<int>(type);
    return v >= 0 && v <= 2;
}

}  // namespace

DataPlayer::DataPlayer() {
    TypeMapping.Add(FunctionUnlockType::Gear, UserGuideType::GearUnlock);
    TypeMapping.Add(FunctionUnlockType::Hero, UserGuideType::HeroesUnlock);
    TypeMapping.Add(FunctionUnlockType::Shop, UserGuideType::ShopUnlock);
    TypeMapping.Add(FunctionUnlockType::Upgrade, UserGuideType::UpgradeUnlock);
    for (const auto& [prefix, type] : ItemInfo::str2ItemType()) {
        int v = static_cast<int>(type);
        if (v >= static_cast<int>(EnumItemType::Weapon) && v <= static_cast<int>(EnumItemType::Shoes))
            continue;
        str2ItemType.Add(prefix, type);
    }
    lastSelectedCategory = WorkshopCategory::Attack;
}

// --- Lifecycle ---

void DataPlayer::OnInit() {
    if (!m_services) m_services = std::make_shared<GameProfileServices>(this);
    userData = std::make_shared<UserData>(1);
    currentEpisode = 1;
    LastBattleType = LevelType::MainLine;
    isGem = false;
    m_guideFinishGroup.clear();
    m_dicGuideLog.Clear();
    ItemInfo::ShopGoldMultiple = [this] {
        auto multiple = m_tables ? m_tables->GetShopGoldMultiple(userData->playerLevel) : std::nullopt;
        if (!multiple) {
            plat::Console::LogError("No Level row for player level {}; shop coins are not multiplied",
                                    userData->playerLevel);
            return 1.0f;
        }
        return *multiple;
    };
    ItemInfo::Text = [this](int wordId) { return m_services ? m_services->GetText(wordId) : std::string(); };
}

void DataPlayer::OnLoad() {
    if (!m_tables) m_tables = std::make_shared<ModuleProfileTables>();
    LoadData();
    LastBattleType = LevelType::MainLine;
    isGem = false;
    CheckIsHaveNewCardSkill();
}

void DataPlayer::SetSavePath(std::filesystem::path path) {
    m_savePath = std::move(path);
    m_saveFile.reset();
}

const ProfileTables& DataPlayer::RequireTables() const {
    if (!m_tables) throw plat::FrameworkException("DataPlayer has no design tables");
    return *m_tables;
}

// --- Save file ---

std::filesystem::path DataPlayer::SavePath() const {
    return m_savePath.empty() ? plat::Paths::UserDataDir() / SaveFileName : m_savePath;
}

bool DataPlayer::SaveData() {
    saveDownTime = SaveInterval;
    if (!m_saveFile) m_saveFile = std::make_unique<ProfileSaveFile>(SavePath());
    return m_saveFile->Save(*userData);
}

void DataPlayer::LoadData() {
    saveDownTime = SaveInterval;
    m_saveFile = std::make_unique<ProfileSaveFile>(SavePath());
    if (auto stored = m_saveFile->Load()) userData = std::move(stored);
    m_lastLoadStatus = m_saveFile->LastStatus();
    if (m_lastLoadStatus == plat::KeyValueFile::LoadStatus::Damaged) {
        plat::Log::Error("No usable save in '{}'; starting a new profile (the damaged files are kept)",
                         SavePath().string());
    }
}

void DataPlayer::AutoSaveData(float realElapseSeconds) {
    saveDownTime -= realElapseSeconds;
    if (saveDownTime <= 0) SaveData();
}

// --- Start-up and level entry ---

void DataPlayer::UpdateUserActualVisitTimeStamp() {
    userData->UserActualVisitTimeStamp.push_back(TimeUtility::GetCurrentTimeStamp());
    plat::DateTime now = TimeUtility::GetNetNow();
    // Calendar dates, not days of the month: March 5 and April 5 are two login days.
    if (now.Date() != userData->Date.Date()) {
        userData->loginDays += 1;
        userData->Date = now;
    }
}

void DataPlayer::InitLevelOurUnitNumDataDic() {
    LevelOurUnitNumDataDic.Clear();
    const std::pair<EnumUnit, const char*> units[] = {{EnumUnit::Warrior, "Warrior"},
                                                      {EnumUnit::Blade, "Blade"},
                                                      {EnumUnit::Cannon, "Cannon"},
                                                      {EnumUnit::Healer, "Healer"}};
    for (auto& [unit, name] : units) {
        auto tally = std::make_shared<LevelOurUnitNumData>();
        tally->unitId = static_cast<int>(unit);
        tally->unit_name = name;
        LevelOurUnitNumDataDic.Add(unit, tally);
    }
}

void DataPlayer::InitWorkshop() {
    const auto& tables = RequireTables();
    if (userData->workshopAttributeLevel.Empty()) {
        for (const auto& row : tables.GetAllWorkshop()) userData->workshopAttributeLevel.TryAdd(row.Id, 0);
    }
    if (userData->workshopGroups.Empty()) {
        for (const auto& row : tables.GetAllWorkshopGroups()) {
            userData->workshopGroups.TryAdd(row.Id, row.NeedGroup == -1 && row.Cost == 0);
        }
    }
}

void DataPlayer::InitUnitUpgrade() {
    for (const auto& row : RequireTables().GetAllResearch()) {
        auto& unit = userData->unitUpgradeDic[row.UnitId];
        unit.TryAdd(row.Id, false);
    }
}

void DataPlayer::SetGameVolume() {
    if (!m_services) return;
    m_services->SetSoundGroupVolume("Music", userData->musicVolume);
    m_services->SetSoundGroupVolume("SFX", userData->soundVolume);
    m_services->SetSoundGroupVolume("SFX/UI", userData->soundVolume);
}

void DataPlayer::AddSpeedUpTime() {
    userData->lastSpeedUpTime = 300;
}

// --- Currencies ---

void DataPlayer::AddCoin(const BIorF& value, const std::string& itemType, const std::string& itemId,
                         bool isEventFire) {
    userData->coinNum = userData->coinNum + value;
    if (value.f != 0 && Analytics()) {
        Analytics()->LogCoinResource(value.f > 0 ? kSource : kSink, std::fabs(value.f), itemType, itemId);
    }
    if (isEventFire && m_services) m_services->FireCoinChange();
}

// Spendings beyond the balance stop at 0; analytics hears of what was actually spent.
void DataPlayer::AddGem(int value, const std::string& itemType, const std::string& itemId, bool isEventFire) {
    int before = userData->gem;
    int after = std::max(0, SaturatedAdd(before, value));
    long long change = static_cast<long long>(after) - before;
    if (change != 0 && Analytics())
        Analytics()->LogGemResource(Flow(change), static_cast<int>(std::llabs(change)), itemType, itemId);
    userData->gem = after;
    if (isEventFire && m_services) {
        auto last = static_cast<std::int64_t>(static_cast<float>(before));
        m_services->FireDiamondChange(last, after);
    }
}

void DataPlayer::AddBall(const BIorF& value) {
    userData->ballNum = userData->ballNum + value;
    if (userData->ballNum.f <= 0) userData->ballNum = BIorF(0);
}

void DataPlayer::AddHeroToken(int value, const std::string& itemType, const std::string& itemId,
                              bool isEventFire) {
    int before = userData->heroTokenNum;
    int after = std::max(0, SaturatedAdd(before, value));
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
    int& cards = userData->heroCardDic[heroId];
    cards = std::max(0, SaturatedAdd(cards, value));
}

void DataPlayer::AddHeroUnlockCard(int heroId, int value, const std::string& itemType,
                                   const std::string& itemId, bool) {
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
    userData->exp += value;
    if (isEventFire && m_services) m_services->FireUpdateHeroInfo();
}

float DataPlayer::ClampedAdd(float value, float delta) {
    float sum = value + delta;
    return sum < 0 ? 0.0f : sum;
}

void DataPlayer::AddBluePrint(float value, BluePrintType bluePrintType, const std::string& itemType,
                              const std::string& itemId, bool) {
    float& count = userData->bluePrintDic[bluePrintType];
    float after = ClampedAdd(count, value);
    float change = after - count;
    if (change != 0 && Analytics()) {
        Analytics()->LogBluePrintResource(change > 0 ? kSource : kSink, std::fabs(change), itemType, itemId);
    }
    count = after;
}

void DataPlayer::AddRareKey(int value, const std::string&, bool) {
    if (static_cast<long long>(userData->rareKey) + value < 0) {
        plat::Console::LogError("AddRareKey: {} += {} < 0", userData->rareKey, value);
        return;
    }
    userData->rareKey = SaturatedAdd(userData->rareKey, value);
}

void DataPlayer::AddEpicKey(int value, const std::string&, bool) {
    if (static_cast<long long>(userData->epicKey) + value < 0) {
        plat::Console::LogError("AddEpicKey: {} += {} < 0", userData->epicKey, value);
        return;
    }
    userData->epicKey = SaturatedAdd(userData->epicKey, value);
}

void DataPlayer::AddTicketSkipAd(int ticketCount, bool isEventFire) {
    userData->ticketSkipAd = std::max(0, SaturatedAdd(userData->ticketSkipAd, ticketCount));
    if (isEventFire && m_services) m_services->FireTicketSkipAdChange();
}

void DataPlayer::AddItem(EnumItemType itemType, int count) {
    int& n = userData->dicItemCounts[itemType];
    n = SaturatedAdd(n, count);
    if (m_services) m_services->FireUserItemChange(itemType);
}

void DataPlayer::AddItem(int id, int num) {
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
        if (CellText::Split(piece, '_').size() > 2) {
            info->shopItemId = shopItemId;
            plat::Log::Info("itemInfo Count: {} type: {}", info->count.ToString(), info->name);
            items.push_back(info);
        } else {
            plat::Log::Error("【奖励获得】itemStr:{},reward:{}", itemStr, piece);
        }
    }
    plat::Log::Info("itemInfos.Count:{}", items.size());
    if (m_services) m_services->OpenAwardForm(std::move(items), std::move(equipIdList));
}

void DataPlayer::AddReward(EnumItemType itemType, float num, int heroId) {
    int n = Trunc(num);
    switch (itemType) {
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
            userData->hasBoughtNoAd = true;
            break;
        case EnumItemType::Speed:
            userData->hasBoughtSpeedUpForever = true;
            break;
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
    SaveData();
}

void DataPlayer::AddReward(const ItemInfo& info) {
    int v = static_cast<int>(info.enumItemType);
    if (info.enumItemType == EnumItemType::ShopCoin) {
        userData->coinNum = userData->coinNum + info.count;
    } else if ((v >= 2 && v <= 18) || (v >= 25 && v <= 29)) {
        // Granted by the award screen, not here.
    } else {
        plat::Console::LogError("xxx");
    }
}

std::optional<std::pair<std::string, std::string>> DataPlayer::GetSprite(EnumItemType enumItemType) const {
    using P = std::pair<std::string, std::string>;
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
    return type ? *type : EnumItemType::None;
}

void DataPlayer::GetShopItem(int shopItemId) {
    auto row = RequireTables().GetShopItem(shopItemId);
    if (!row) {
        plat::Console::LogError("xxx");
        return;
    }
    if (row->Type != 1) plat::Console::LogError("getshopitem type = {} 没有实现", row->Type);
    GetRewardItem(row->Item);
}

void DataPlayer::GetRewardItem(const std::string& itemsStr) {
    for (const auto& piece : CellText::Split(itemsStr, '|')) AddReward(ItemInfo(piece));
}

// --- Heroes ---

// Every hero row gets its entries, also heroes added to the table after the profile was made.
void DataPlayer::InitPlayerData() {
    auto heroes = RequireTables().GetAllHeroesIds();
    for (int id : heroes) {
        userData->heroCardDic.TryAdd(id, 0);
        userData->heroUnlockCardDic.TryAdd(id, 0);
        userData->unlockedHeroDic.TryAdd(id, id == 1);
    }
    for (int id = 1; id <= 10; ++id) userData->heroLevelDic.TryAdd(id, 1);
    for (int id : heroes) userData->heroLevelDic.TryAdd(id, 1);
}

void DataPlayer::UnlockHero(int heroId, HeroUnlockType heroUnlockType) {
    userData->unlockedHeroDic.Set(heroId, true);
    if (Analytics()) Analytics()->LogHeroUnlockDesign(heroId, heroUnlockType);
}

std::pair<int, int> DataPlayer::GetCurrentHeroUpgradeCost(int unitId) const {
    const int* level = userData->heroLevelDic.Find(unitId);
    auto cost = RequireTables().GetHeroLevelCost(level ? *level : 1);
    if (!cost) {
        plat::Console::LogError("No CharactorLv row for level {}", level ? *level : 1);
        return {INT_MAX, INT_MAX};  // nothing pays a price that is not there
    }
    return *cost;
}

bool DataPlayer::CanUpgradeHero(int unitId) const {
    auto [tokenCost, cardCost] = GetCurrentHeroUpgradeCost(unitId);
    if (userData->heroTokenNum < tokenCost) return false;
    const int* cards = userData->heroCardDic.Find(unitId);
    if ((cards ? *cards : 0) < cardCost) return false;
    const bool* unlocked = userData->unlockedHeroDic.Find(unitId);
    if (!unlocked || !*unlocked) return false;
    const int* level = userData->heroLevelDic.Find(unitId);
    return (level ? *level : 1) < RequireTables().GetHeroMaxLevel();
}

DataPlayer::BonusMap DataPlayer::InitHeroBaseAttValue() {
    BonusMap map;
    map.Add(BaseAttrType::ATK, 0);
    map.Add(BaseAttrType::DEF, 0);
    map.Add(BaseAttrType::HP, 0);
    return map;
}

DataPlayer::BonusMap DataPlayer::GetAllHeroesBoundsBaseAttrValue() const {
    BonusMap map;
    for (const auto& [hero, flags] : userData->allHeroesBonusesUnlockDic) {
        for (const auto& [attr, on] : flags) {
            if (!on) continue;
            if (!IsAllHeroAttr(attr)) {
                plat::Console::LogWarning("Hero {} holds an unknown all-hero bonus {}", hero,
                                          static_cast<int>(attr));
                continue;
            }
            map[GetBaseAttrType(attr)] += 10;
        }
    }
    return map;
}

DataPlayer::BonusMap DataPlayer::GetUltimatesBoundsBaseAttrValue() const {
    BonusMap map;
    const auto& ultimates = userData->ultimateCardUnlockDic;
    const int* card = ultimates.Empty() ? nullptr : ultimates.Find(userData->currentUnitId);
    if (card && *card > 0) {
        map.Add(BaseAttrType::ATK, 25);
        map.Add(BaseAttrType::DEF, 25);
        map.Add(BaseAttrType::HP, 25);
    }
    return map;
}

DataPlayer::BonusMap DataPlayer::CalculateEquipmentBonuses() const {
    BonusMap map;
    for (const auto& [type, value] : userData->equipBaseAttrBonusesDic) map.Add(type, value);
    return map;
}

DataPlayer::BonusMap DataPlayer::CalculateEquipQualityAttrBonuses() const {
    BonusMap map = InitHeroBaseAttValue();
    for (const auto& item : userData->equipmentList) {
        if (!item->isEquipped) continue;
        for (const auto& [attr, values] :
             RequireTables().GetEquipUnlockedQualityAttr(item->id, static_cast<int>(item->quality))) {
            if (values.empty()) continue;
            if (attr == static_cast<int>(EnumEquipQualityAttr::Atk)) map[BaseAttrType::ATK] += values[0];
            if (attr == static_cast<int>(EnumEquipQualityAttr::Def)) map[BaseAttrType::DEF] += values[0];
            if (attr == static_cast<int>(EnumEquipQualityAttr::Hp)) map[BaseAttrType::HP] += values[0];
        }
    }
    return map;
}

DataPlayer::BonusMap DataPlayer::MergeDictionaries(const std::vector<BonusMap>& maps) {
    BonusMap total;
    for (const auto& map : maps) {
        for (const auto& [key, value] : map) total[key] += value;
    }
    return total;
}

DataPlayer::BonusMap DataPlayer::CalculateTotalBonusAttributes() const {
    return MergeDictionaries({InitHeroBaseAttValue(), GetAllHeroesBoundsBaseAttrValue(),
                              GetUltimatesBoundsBaseAttrValue(), CalculateEquipmentBonuses(),
                              CalculateEquipQualityAttrBonuses()});
}

BaseAttrType DataPlayer::GetBaseAttrType(AllHeroAttrType allHeroAttrType) {
    switch (allHeroAttrType) {
        case AllHeroAttrType::Attack:
            return BaseAttrType::ATK;
        case AllHeroAttrType::Defense:
            return BaseAttrType::DEF;
        case AllHeroAttrType::Health:
            return BaseAttrType::HP;
    }
    throw std::out_of_range("allHeroAttrType");
}

std::optional<Dic<StatsType, float>> DataPlayer::GetPlayerStartBuffValue() {
    auto stats = m_services ? m_services->PlayerBattleStats(userData->playerEntityId) : std::nullopt;
    if (!stats) {
        plat::Console::LogError("Player is null");
        return std::nullopt;
    }
    Dic<StatsType, float> values;
    for (int i = 0; i < 8; ++i) values.Add(static_cast<StatsType>(i), (*stats)[i]);
    return values;
}

// --- Card skills ---

void DataPlayer::CheckIsHaveNewCardSkill() {
    for (const auto& card : RequireTables().GetAllCards()) {
        userData->CollectedCardSkills.TryAdd(card.Id, std::tuple<bool, int, int>{true, 1, 0});
    }
}

bool DataPlayer::UnlockCardSkill(int cardSkillId) {
    auto* entry = userData->CollectedCardSkills.Find(cardSkillId);
    if (!entry) {
        plat::Console::LogError("错误的卡片数据 {}", cardSkillId);
        return false;
    }
    auto [isNew, level, count] = *entry;
    if (isNew) userData->hasLookedCardDetail.TryAdd(cardSkillId, false);
    *entry = {false, level, count + 1};
    return isNew;
}

int DataPlayer::UnlockCardSkillNum() const {
    int n = 0;
    for (const auto& [id, entry] : userData->CollectedCardSkills) n += std::get<0>(entry) ? 0 : 1;
    return n;
}

bool DataPlayer::IsHaveCanUpgradeCardSkill() const {
    const auto& tables = RequireTables();
    std::map<int, ProfileTables::CardRow> cards;
    for (const auto& card : tables.GetAllCards()) cards.emplace(card.Id, card);
    for (const auto& [id, entry] : userData->CollectedCardSkills) {
        auto card = cards.find(id);
        if (card == cards.end()) continue;
        auto [isNew, level, count] = entry;
        if (level >= card->second.MaxLevel) continue;
        auto need = tables.GetCardLevelNum(level + 1);
        if (need && count >= *need) return true;
    }
    return false;
}

void DataPlayer::EquipCardSkill(EnumCard cardSkill) {
    for (auto& slot : userData->cardSkillSlots) {
        if (slot.skillSlotState == SkillSlotState::Free) {
            slot = CardSkillSlot(SkillSlotState::Equipped, cardSkill);
            return;
        }
    }
    plat::Console::LogError("技能槽已满！！！ 不可装备技能");
}

void DataPlayer::RemoveCardSkill(EnumCard cardSkill) {
    for (auto& slot : userData->cardSkillSlots) {
        if (slot.equippedSkill == cardSkill) {
            slot = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
            return;
        }
    }
}

void DataPlayer::UnlockSkillSlot(int slotIdx) {
    auto& slots = userData->cardSkillSlots;
    if (slotIdx < 0 || slotIdx >= static_cast<int>(slots.size())) {
        plat::Console::LogError("No card-skill slot {}", slotIdx);
        return;
    }
    if (slots[slotIdx].skillSlotState == SkillSlotState::Lock) {
        slots[slotIdx] = CardSkillSlot(SkillSlotState::Free, EnumCard::None);
    }
}

// Empty slots hold None, so asking for None answers whether some slot is empty; kept as it is.
bool DataPlayer::CheckCardSkillEquipped(EnumCard cardSkill) const {
    for (const auto& slot : userData->cardSkillSlots) {
        if (slot.equippedSkill == cardSkill) return true;
    }
    return false;
}

int DataPlayer::EquippedCardSkillNum() const {
    int n = 0;
    for (const auto& slot : userData->cardSkillSlots) n += slot.skillSlotState == SkillSlotState::Equipped;
    return n;
}

std::optional<ProfileTables::CardRow> DataPlayer::GetSkillDataInSlot(int slotIdx) const {
    const auto& slots = userData->cardSkillSlots;
    if (slotIdx < 0 || slotIdx >= static_cast<int>(slots.size())) return std::nullopt;
    if (slots[slotIdx].skillSlotState != SkillSlotState::Equipped) return std::nullopt;
    for (const auto& card : RequireTables().GetAllCards()) {
        if (card.Id == static_cast<int>(slots[slotIdx].equippedSkill)) return card;
    }
    return std::nullopt;
}

Dic<EnumCard, std::tuple<float, int>> DataPlayer::GetAllCardSkillEffect() const {
    Dic<EnumCard, std::tuple<float, int>> effects;
    for (const auto& slot : userData->cardSkillSlots) {
        if (slot.skillSlotState != SkillSlotState::Equipped) continue;
        int id = static_cast<int>(slot.equippedSkill);
        if (!userData->CollectedCardSkills.ContainsKey(id)) {
            plat::Console::LogError("错误的卡片数据 {}", id);
            continue;
        }
        auto card = GetSkillDataInSlot(static_cast<int>(&slot - userData->cardSkillSlots.data()));
        effects.TryAdd(slot.equippedSkill, std::tuple<float, int>{0.0f, card ? card->CalcuType : 0});
    }
    return effects;
}

// --- Equipment ---

Equipment* DataPlayer::FindOwned(const Equipment& equipment) const {
    for (const auto& item : userData->equipmentList) {
        if (item->instanceId == equipment.instanceId) return item.get();
    }
    return nullptr;
}

void DataPlayer::AddEquipment(std::shared_ptr<Equipment> equipment) {
    if (equipment) userData->equipmentList.push_back(std::move(equipment));
}

// An item merged away must not stay in the worn-item bonus: it is taken off and the bonus recomputed.
void DataPlayer::RemoveEquipment(const Equipment* equipment) {
    auto& list = userData->equipmentList;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.get() == equipment; });
    if (it == list.end()) return;
    bool wasWorn = (*it)->isEquipped;
    (*it)->isEquipped = false;
    list.erase(it);
    if (wasWorn && m_tables) RefreshEquipBaseAttrBonus();
}

std::vector<std::shared_ptr<Equipment>> DataPlayer::GetEquipmentById(int id) const {
    std::vector<std::shared_ptr<Equipment>> found;
    for (const auto& item : userData->equipmentList) {
        if (item->id == id) found.push_back(item);
    }
    return found;
}

std::vector<std::shared_ptr<Equipment>> DataPlayer::GetEquipmentByIdAndQuality(int id,
                                                                               EquipQuality quality) const {
    std::vector<std::shared_ptr<Equipment>> found;
    for (const auto& item : userData->equipmentList) {
        if (item->id == id && item->quality == quality) found.push_back(item);
    }
    return found;
}

DataPlayer::EquipGroups DataPlayer::GetAllSynthesisableEquipments() const {
    std::vector<std::pair<std::pair<int, EquipQuality>, std::vector<std::shared_ptr<Equipment>>>> groups;
    for (const auto& item : userData->equipmentList) {
        std::pair<int, EquipQuality> key{item->id, item->quality};
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == key; });
        if (group == groups.end()) {
            groups.push_back({key, {item}});
        } else {
            group->second.push_back(item);
        }
    }
    EquipGroups result;
    for (auto& [key, items] : groups) {
        if (items.size() > 2) result.Add(key, std::move(items));
    }
    return result;
}

void DataPlayer::AddSlotEquip(const Equipment& equipment) {
    Equipment* owned = FindOwned(equipment);
    if (!owned) return;
    owned->isEquipped = true;
    if (Analytics()) {
        Analytics()->LogEquipEquipDesign(equipment.id, equipment.level, static_cast<int>(equipment.quality));
    }
}

void DataPlayer::UnEquip(const Equipment& equipment) {
    if (Equipment* owned = FindOwned(equipment)) owned->isEquipped = false;
}

bool DataPlayer::IsEquipEquipped(const Equipment& equipment) const {
    const Equipment* owned = FindOwned(equipment);
    return owned && owned->isEquipped;
}

// The new level comes from the owned item, not from the caller's copy of it.
void DataPlayer::UpgradeEquipLevel(const Equipment& equipment, int levelAdded) {
    Equipment* owned = FindOwned(equipment);
    if (!owned) return;
    owned->level = SaturatedAdd(owned->level, levelAdded);
    if (Analytics())
        Analytics()->LogUpgradeEquipDesign(owned->id, owned->level, static_cast<int>(owned->quality));
}

void DataPlayer::ResetEquipLevel(const Equipment& equipment) {
    if (Equipment* owned = FindOwned(equipment)) owned->level = 0;
}

bool DataPlayer::CanUpgradeEquipment(const Equipment& currentEquip) const {
    const auto& tables = RequireTables();
    auto row = tables.GetEquipLevel(currentEquip.level);
    auto part = tables.GetEquipPart(currentEquip.id);
    auto kind = part ? BluePrintFromPart(*part) : std::nullopt;
    if (!row || !kind) {
        plat::Console::LogError("No upgrade price for equipment {} at level {}", currentEquip.id,
                                currentEquip.level);
        return false;
    }
    const float* blueprints = userData->bluePrintDic.Find(*kind);
    return userData->coinNum.f >= row->CoinCost && (blueprints ? *blueprints : 0.0f) >= row->BluePrintCost;
}

void DataPlayer::InitBluePrintDic() {
    if (!userData->bluePrintDic.Empty()) return;
    for (auto kind : {BluePrintType::Armor, BluePrintType::Weapon, BluePrintType::Gloves,
                      BluePrintType::Helmet, BluePrintType::Ring, BluePrintType::Shoes}) {
        userData->bluePrintDic.Add(kind, 0);
    }
}

void DataPlayer::SetHeroBaseAttrValue(BaseAttrType baseAttrType, float value) {
    userData->equipBaseAttrBonusesDic.Set(baseAttrType, value);
    SaveData();
}

void DataPlayer::AddHeroBaseAttrValue(BaseAttrType baseAttrType, float value) {
    float& stored = userData->equipBaseAttrBonusesDic[baseAttrType];
    stored = ClampedAdd(stored, value);
    SaveData();
}

float DataPlayer::GetHeroBaseAttrValue(BaseAttrType baseAttrType) const {
    const float* stored = userData->equipBaseAttrBonusesDic.Find(baseAttrType);
    return stored ? *stored : 0.0f;
}

void DataPlayer::SetHeroFinalBaseAttrValue(BaseAttrType baseAttrType, float value) {
    userData->heroFinalBaseAttrDic.Set(baseAttrType, value);
}

float DataPlayer::GetEquipBaseAttrPercent(const Equipment& equipment) const {
    const auto& tables = RequireTables();
    auto [type, base] = tables.GetEquipBaseAttr(equipment.id);
    auto level = tables.GetEquipLevel(equipment.level);
    auto quality = tables.GetEquipQualityMultiple(static_cast<int>(equipment.quality));
    if (!level || !quality) return 0.0f;
    float percent = level->Multiple / 100.0f * base * *quality;
    return std::nearbyint(percent);  // halves to even
}

void DataPlayer::RefreshEquipBaseAttrBonus() {
    const auto& tables = RequireTables();
    float sums[4] = {0, 0, 0, 0};
    for (const auto& item : userData->equipmentList) {
        if (!item->isEquipped) continue;
        int type = tables.GetEquipBaseAttr(item->id).first;
        if (type >= 1 && type <= 3) sums[type] += GetEquipBaseAttrPercent(*item);
    }
    for (auto type : {BaseAttrType::ATK, BaseAttrType::DEF, BaseAttrType::HP}) {
        userData->equipBaseAttrBonusesDic.Set(type, sums[static_cast<int>(type)]);
    }
    SaveData();
}

std::vector<EquipInfo> DataPlayer::RandomChestsEquipReward(int chestId, int count) {
    if (count <= 0) throw plat::FrameworkException("xxx");
    std::vector<EquipInfo> draws;
    for (int i = 0; i < count; ++i) draws.push_back(RandomOneChestEquipReward(chestId));
    return draws;
}

EquipInfo DataPlayer::RandomOneChestEquipReward(int chestId) {
    auto rate = RequireTables().GetChestNormalRate(chestId);
    return EquipInfo{101, RandomRateId(rate.value_or(""))};
}

int DataPlayer::RandomRateId(const std::string& rateStr) {
    std::vector<std::pair<int, int>> pairs;
    long long total = 0;
    for (const auto& piece : CellText::Split(rateStr, '|')) {
        auto pieces = CellText::Split(piece, '_');
        int id = 0, weight = 0;
        if (pieces.size() != 2 || !ParseInt(pieces[0], id) || !ParseInt(pieces[1], weight) || weight < 0) {
            plat::Console::LogError("xx : {}", rateStr);
            continue;
        }
        pairs.emplace_back(id, weight);
        total += weight;
    }
    if (total <= 0) return 0;
    long long r = RandomUtility::RandomInt(0, static_cast<int>(std::min<long long>(total, INT_MAX)));
    for (auto [id, weight] : pairs) {
        if (r < weight) return id;
        r -= weight;
    }
    return 0;
}

// --- Shop ---

std::shared_ptr<ShopItemInfoBase> DataPlayer::GetShopItemInfo(int shopItemId) {
    if (auto* found = userData->dicShopItemInfos.Find(shopItemId)) return *found;
    std::shared_ptr<ShopItemInfoBase> info;
    if (shopItemId == 9001 || shopItemId == 9002) {
        info = std::make_shared<ShopChestInfo>(shopItemId);
    } else {
        info = std::make_shared<ShopItemInfoBase>(shopItemId);
    }
    userData->dicShopItemInfos.Add(shopItemId, info);
    return info;
}

ClaimType DataPlayer::GetShopItemClaimType(const ShopItemInfoBase& info) const {
    plat::Log::Info("shopItemId = {}", info.shopItemId);
    auto row = RequireTables().GetShopItem(info.shopItemId);
    if (!row) return ClaimType::None;
    if (row->Free > 0 && !info.IsTodayClaimedFreeItem()) return ClaimType::Free;
    if (row->Ad > 0 && !info.IsTodayClaimedAdItem()) return ClaimType::Ad;
    if (!row->Price.empty()) return ClaimType::Diamond;
    plat::Console::LogError("xxx");
    return ClaimType::None;
}

void DataPlayer::ClaimShopItem(const ProfileTables::ShopItemRow& shopItemData, std::function<void()>) {
    auto info = GetShopItemInfo(shopItemData.Id);
    switch (GetShopItemClaimType(*info)) {
        case ClaimType::Free:
            info->ClaimTodayFree();
            OnClaimShopItemEnd(shopItemData, true);
            break;
        case ClaimType::Ad:
            WatchAd(
                shopItemData.TaponId,
                [this, info, shopItemData](EnumWatchAdType) {
                    info->ClaimTodayAd();
                    OnClaimShopItemEnd(shopItemData, true);
                },
                nullptr);
            break;
        case ClaimType::Diamond: {
            int price = 0;
            if (!ParseInt(shopItemData.Price, price)) {
                plat::Console::LogError("Shop item {} has the price '{}', which is no integer",
                                        shopItemData.Id, shopItemData.Price);
                return;
            }
            TryCostDiamond(price, shopItemData);
            break;
        }
        default:
            plat::Console::LogError("Xxx");
            break;
    }
}

void DataPlayer::TryCostDiamond(int costCount, const ProfileTables::ShopItemRow& shopItemData) {
    if (costCount < 0) {
        plat::Console::LogError("Shop item {} costs {} gems; a price below 0 is refused", shopItemData.Id,
                                costCount);
        return;
    }
    if (userData->gem < costCount) return;
    AddGem(-costCount, "Shop", "ShopBuy", true);
    OnClaimShopItemEnd(shopItemData, true);
}

void DataPlayer::OnClaimShopItemEnd(const ProfileTables::ShopItemRow& shopItemData, bool isSuccess) {
    if (isSuccess) {
        AddReward(shopItemData.Item, shopItemData.Id, nullptr);
        if (Analytics()) Analytics()->LogShopPurchaseDesign(shopItemData.Id);
    }
    if (m_services) m_services->FirePurchaseEnd(shopItemData.Id, isSuccess);
}

// Free once per UTC day; a clock set back does not give the day's claim again.
ClaimType DataPlayer::GetDailyShopClaimType(const ProfileTables::DailyShopRow& dailyShopData) const {
    const plat::DateTime* stored = userData->dailyShopItemTimeDic.Find(dailyShopData.Id);
    plat::DateTime last = stored ? stored->Date() : plat::DateTime::MinValue();
    plat::DateTime today = plat::DateTime::UtcNow().Date();
    if (dailyShopData.DailyFree > 0 && today > last) return ClaimType::Free;
    if (dailyShopData.Price == 0) return ClaimType::None;
    return ClaimType::Diamond;
}

void DataPlayer::ClaimDailyShopItem(const ProfileTables::DailyShopRow& dailyShopData,
                                    const std::string& dailyShopItem) {
    GetShopItemInfo(dailyShopData.Id);
    ClaimType kind = GetDailyShopClaimType(dailyShopData);
    static const char* const names[] = {"None", "Free", "Ad", "Diamond"};
    plat::Log::Info("claimType = {}", names[static_cast<int>(kind)]);
    if (kind == ClaimType::None) return;
    // Whether a reward can be named at all is checked before any gem is taken.
    if (dailyShopItem.empty()) {
        const int* index = userData->dailyShopItemDic.Find(dailyShopData.Id);
        auto amounts = RequireTables().GetDailyShopAmountAndWeight(dailyShopData.Id);
        if (!index || *index < 0 || *index >= static_cast<int>(amounts.size())) {
            plat::Console::LogError("Daily-shop offer {} has no drawn amount; nothing is claimed",
                                    dailyShopData.Id);
            return;
        }
    }
    if (kind == ClaimType::Diamond) {
        float total = static_cast<float>(RequireTables().GetDailyShopItemTotalPrice(dailyShopData.Id));
        float discounted = total + (static_cast<float>(dailyShopData.Discount) / -100.0f) * total;
        TryCostDiamond(Trunc(discounted), dailyShopData, dailyShopItem);
    } else {
        userData->dailyShopItemTimeDic.Set(dailyShopData.Id, plat::DateTime::UtcNow().Date());
        OnClaimShopItemEnd(dailyShopData, dailyShopItem, true);
    }
}

void DataPlayer::TryCostDiamond(int costCount, const ProfileTables::DailyShopRow& dailyShopData,
                                const std::string& dailyShopItem) {
    if (costCount < 0) {
        plat::Console::LogError("Daily-shop offer {} costs {} gems; a price below 0 is refused",
                                dailyShopData.Id, costCount);
        return;
    }
    if (userData->gem < costCount) return;
    AddGem(-costCount, "Shop", "ShopBuy", true);
    OnClaimShopItemEnd(dailyShopData, dailyShopItem, true);
}

void DataPlayer::OnClaimShopItemEnd(const ProfileTables::DailyShopRow& dailyShopData,
                                    const std::string& dailyShopItem, bool isSuccess) {
    if (isSuccess) {
        std::string reward = dailyShopItem;
        if (reward.empty()) {
            const int* index = userData->dailyShopItemDic.Find(dailyShopData.Id);
            auto amounts = RequireTables().GetDailyShopAmountAndWeight(dailyShopData.Id);
            if (index && *index >= 0 && *index < static_cast<int>(amounts.size())) {
                reward = fmt::format("{}_{}", dailyShopData.Item, amounts[*index].first);
            } else {
                plat::Console::LogError("Daily-shop offer {} has no drawn amount", dailyShopData.Id);
            }
        }
        AddReward(reward, dailyShopData.Id, nullptr);
        if (Analytics()) Analytics()->LogShopPurchaseDesign(dailyShopData.Id);
    }
    if (m_services) m_services->FirePurchaseEnd(dailyShopData.Id, isSuccess);
}

void DataPlayer::WatchAd(const std::string& adId, std::function<void(EnumWatchAdType)> successCallback,
                         std::function<void()> failCallback, const std::string&) {
    if (userData->ticketSkipAd > 0) {
        AddReward(EnumItemType::AdTicket, -1, 1);
        if (successCallback) successCallback(EnumWatchAdType::AdTicketSkip);
        return;
    }
    if (!m_services) {
        if (failCallback) failCallback();
        return;
    }
    m_services->ShowVideoAd(
        [this, adId, successCallback, failCallback](bool rewarded) {
            auto* analytics = Analytics();
            if (rewarded) {
                if (successCallback) successCallback(EnumWatchAdType::RealAd);
                if (m_services) m_services->FireWatchAdSucceed();
                if (analytics) {
                    analytics->Client().AdEvent(IAnalyticsClient::AdAction::RewardReceived,
                                                IAnalyticsClient::AdType::RewardedVideo, "applovin", adId,
                                                "");
                }
            } else {
                if (failCallback) failCallback();
                if (analytics) {
                    analytics->Client().AdEvent(IAnalyticsClient::AdAction::FailedShow,
                                                IAnalyticsClient::AdType::RewardedVideo, "applovin", adId,
                                                "undefined");
                }
                DisplayAdNotReadyMessage(false);
            }
        },
        adId);
}

void DataPlayer::DisplayAdNotReadyMessage(bool isReady) {
    if (!isReady && m_services) m_services->OpenAdNotReadyForm();
}

void DataPlayer::ViewAd() {
    if (userData->ticketSkipAd > 0) AddTicketSkipAd(-1, true);
}

// A bought no-ads offer sets hasBoughtNoAd and no item count, so both are read.
bool DataPlayer::NoForceAds() const {
    return userData->hasBoughtNoAd || GetItemCount(EnumItemType::Noad) > 0;
}

int DataPlayer::GetOnceCanUseCount(int totalCount) {
    if (totalCount > 10) return 10;
    if (totalCount < 2) return 1;
    return totalCount;
}

void DataPlayer::DecreaseShopChestGuaranteeTimes(int value) {
    userData->shopChestGuaranteeTimes = std::max(0, SaturatedAdd(userData->shopChestGuaranteeTimes, -value));
}

// --- Unlocks, tutorial, red points ---

std::tuple<bool, bool> DataPlayer::CheckFunctionUnlockedAndShow(FunctionUnlockType f) const {
    const auto* entry = userData->functionUnlockDic.Find(f);
    if (!entry) {
        plat::Console::LogWarning("Function {} has no unlock entry yet", static_cast<int>(f));
        return {false, false};
    }
    return *entry;
}

void DataPlayer::SetFunctionUnlockFormShow(FunctionUnlockType f) {
    userData->functionUnlockDic.Set(f, std::tuple<bool, bool>{true, true});
}

bool DataPlayer::CheckGuideShouldBeShow(GuideStep guideStep) const {
    const bool* shown = userData->GuideInfo.Find(guideStep);
    return !shown || !*shown;
}

std::string DataPlayer::UserGuideTypeName(UserGuideType type) {
    static const char* const names[] = {"None",          "Battle",     "DropBall",     "CollectBall",
                                        "UpgradeUnlock", "ShopUnlock", "HeroesUnlock", "GearUnlock"};
    int v = static_cast<int>(type);
    return v >= 0 && v < 8 ? std::string(names[v]) : std::to_string(v);
}

void DataPlayer::FinishGuideStep(UserGuideType guideStep) {
    userData->userGuideDic.Set(guideStep, true);
    if (Analytics()) Analytics()->LogGuideDesign(UserGuideTypeName(guideStep), static_cast<int>(guideStep));
}

void DataPlayer::AddGuideGroupFinish(int groupId) {
    if (!GuideGroupIsFinish(groupId)) m_guideFinishGroup.push_back(groupId);
}

bool DataPlayer::GuideGroupIsFinish(int groupId) const {
    return std::find(m_guideFinishGroup.begin(), m_guideFinishGroup.end(), groupId) !=
           m_guideFinishGroup.end();
}

void DataPlayer::GuideLog(int groupId, int guideId) {
    if (GuideGroupIsFinish(groupId)) return;
    int* logged = m_dicGuideLog.Find(groupId);
    if (!logged) {
        m_dicGuideLog.Add(groupId, guideId);
    } else if (*logged < guideId) {
        *logged = guideId;
    }
}

int DataPlayer::GetGuideLogId(int groupId) const {
    const int* logged = m_dicGuideLog.Find(groupId);
    return logged ? *logged : 0;
}

bool DataPlayer::CheckRedPoint(RedPointTypeEnum redPoint) const {
    switch (redPoint) {
        case RedPointTypeEnum::MainFormShop:
            return IsShowShopRedPoint();
        case RedPointTypeEnum::MainFormUpgrade:
            return IsShowUpgradeRedPoint();
        case RedPointTypeEnum::MainFormHero:
            return IsShowHeroRedPoint();
        case RedPointTypeEnum::MainFormGear:
            return IsShowGearRedPoint();
    }
    plat::Console::LogError("错误的红点枚举值");
    return false;
}

namespace {
bool Unlocked(const UserData& user, FunctionUnlockType f) {
    const auto* entry = user.functionUnlockDic.Find(f);
    return entry && std::get<0>(*entry);
}
}  // namespace

// On while some shown shop item has a free or an ad claim that can still be taken today.
bool DataPlayer::IsShowShopRedPoint() const {
    for (const auto& [id, counts] : userData->shopCountAndTime) {
        const auto* info = userData->dicShopItemInfos.Find(id);
        bool freeLeft = counts->FreeCount > 0 && !(info && (*info)->IsTodayClaimedFreeItem());
        bool adLeft = counts->ViewAdCount > 0 && !(info && (*info)->IsTodayClaimedAdItem());
        if (freeLeft || adLeft) return true;
    }
    return false;
}

bool DataPlayer::IsShowUpgradeRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Upgrade)) return false;
    for (const auto& row : RequireTables().GetUpgradeRows()) {
        if (row.Id != userData->maxUnlockUpgradeId + 1) continue;
        return userData->playerLevel >= row.PlayerLv && userData->coinNum.f > static_cast<float>(row.Cost);
    }
    return false;  // every node bought
}

bool DataPlayer::IsShowHeroRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Hero)) return false;
    for (const auto& [hero, unlocked] : userData->unlockedHeroDic) {
        if (unlocked && CanUpgradeHero(hero)) return true;
    }
    return false;
}

bool DataPlayer::IsShowGearRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Gear)) return false;
    for (const auto& item : userData->equipmentList) {
        if (item->isEquipped && CanUpgradeEquipment(*item)) return true;
    }
    return false;
}

// --- Upgrades ---

bool DataPlayer::UpgradePlayerAttr(int upgradeId) {
    auto rows = RequireTables().GetUpgradeRows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Id == upgradeId; });
    if (row == rows.end()) {
        plat::Console::LogError("No upgrade node {}", upgradeId);
        return false;
    }
    if (upgradeId != userData->maxUnlockUpgradeId + 1) {
        plat::Console::LogWarning("Upgrade node {} is not the next one ({})", upgradeId,
                                  userData->maxUnlockUpgradeId + 1);
        return false;
    }
    if (userData->coinNum.bi < plat::BigInteger(row->Cost)) return false;
    AddCoin(BIorF(-static_cast<float>(row->Cost)), "Upgrade", "AttrUpgrade", true);
    userData->maxUnlockUpgradeId = upgradeId;
    if (Analytics()) Analytics()->LogUpgradeDesign(upgradeId);
    Dic<EnumEffectType, std::int64_t> totals;
    totals.Add(EnumEffectType::Attack, 0);
    totals.Add(EnumEffectType::MaxHealth, 0);
    totals.Add(EnumEffectType::Defense, 0);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    for (const auto& r : rows) {
        if (r.Id > userData->maxUnlockUpgradeId) break;
        auto effect = EffectOfUpgradeAttr(r.AttriType);
        if (!effect) {
            plat::Console::LogWarning("Upgrade node {} names the attribute '{}'; it adds nothing", r.Id,
                                      r.AttriType);
            continue;
        }
        totals[*effect] += r.AttriValue;
    }
    userData->upgradeBuffDic = std::move(totals);
    return true;
}

void DataPlayer::UpgradeWorkshop(int workshopId) {
    int* level = userData->workshopAttributeLevel.Find(workshopId);
    if (!level) {
        plat::Console::LogError("No workshop attribute {}", workshopId);
        return;
    }
    *level = SaturatedAdd(*level, 1);
}

void DataPlayer::UnlockWorkshopGroup(int workshopGroupId) {
    userData->workshopGroups.Set(workshopGroupId, true);
}

Dic<int, std::tuple<float, int>> DataPlayer::GetAllWorkshopEffect() const {
    std::map<int, ProfileTables::WorkshopRow> rows;
    for (const auto& row : RequireTables().GetAllWorkshop()) rows.emplace(row.Id, row);
    Dic<int, std::tuple<float, int>> effects;
    for (const auto& [id, level] : userData->workshopAttributeLevel) {
        auto row = rows.find(id);
        if (row == rows.end()) continue;
        float value = row->second.ValueBase + row->second.ValueGrowthRate * static_cast<float>(level);
        effects.TryAdd(id, std::tuple<float, int>{value, row->second.CalcuType});
    }
    return effects;
}

float DataPlayer::GetUnitAttrBounds(int id, int level) const {
    if (level == 0) return 0.0f;
    for (const auto& row : RequireTables().GetAllResearch()) {
        if (row.Id == id) return row.Base + row.GrowthRate * static_cast<float>(level - 1);
    }
    return 0.0f;
}

Dic<int, Dic<int, std::tuple<float, int>>> DataPlayer::GetUnitUpgradeAttrBounds() const {
    auto research = RequireTables().GetAllResearch();
    Dic<int, Dic<int, std::tuple<float, int>>> result;
    for (const auto& row : research) {
        if (result.ContainsKey(row.UnitId)) continue;
        auto& perUnit = result[row.UnitId];
        const auto* flags = userData->unitUpgradeDic.Find(row.UnitId);
        if (!flags) continue;
        for (const auto& [researchId, on] : *flags) {
            if (!on) continue;
            const int* level = userData->unitLevelDic.Find(researchId);
            int calcu = 0;
            for (const auto& r : research) {
                if (r.Id == researchId) calcu = r.CalcuType;
            }
            perUnit.Set(researchId,
                        std::tuple<float, int>{GetUnitAttrBounds(researchId, level ? *level : 0), calcu});
        }
    }
    return result;
}

void DataPlayer::AddDiverLevel() {
    if (userData->diverLevel < RequireTables().GetDiverMaxLevel()) userData->diverLevel += 1;
}

}  // namespace Varnel::Data
