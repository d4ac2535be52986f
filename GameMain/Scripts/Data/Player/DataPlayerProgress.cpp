/*
 * Tracks the player's progress: unlocked functions, tutorial steps, red points and several lines
 * of upgrades. Red-point checks change nothing; they stop at the first thing the player can act on
 * and reuse the same checks as the upgrade screens' data, such as CanUpgradeHero. Attribute
 * upgrades form a chain by Id in which maxUnlockUpgradeId marks the last node bought, and each
 * purchase rebuilds the buff totals from the whole chain. Workshop and research effects are worked
 * out from stored levels when asked for and are not stored.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include <algorithm>

#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

using namespace PlayerSupport;

namespace {

// The attribute-upgrade nodes in Id order.
std::vector<std::shared_ptr<UpgradeData>> UpgradeRows() {
    auto* upgrades = Module<DataUpgrade>();
    // Without the module the list is empty, so callers can loop or search with no check of their
    // own.
    return upgrades ? upgrades->GetAllData() : std::vector<std::shared_ptr<UpgradeData>>{};
}

std::vector<std::shared_ptr<ResearchData>> ResearchRows() {
    auto* levels = Module<DataLevel>();
    return levels ? levels->GetAllResearchData() : std::vector<std::shared_ptr<ResearchData>>{};
}

}  // namespace

// --- Unlocks, tutorial, red points ---

std::tuple<bool, bool> DataPlayer::CheckFunctionUnlockedAndShow(FunctionUnlockType f) const {
    // The pair is (unlocked, form shown). A function with no entry is reported and counts as
    // neither.
    const auto* entry = userData->functionUnlockDic.Find(f);
    if (!entry) {
        plat::Console::LogWarning("Function {} has no unlock entry yet", static_cast<int>(f));
        return {false, false};
    }
    return *entry;
}

void DataPlayer::SetFunctionUnlockFormShow(FunctionUnlockType f) {
    // Both flags are set together, so marking the form as shown also unlocks the function.
    userData->functionUnlockDic.Set(f, std::tuple<bool, bool>{true, true});
}

// No entry means the step was not shown yet, so it should be. The answer comes from GuideInfo;
// FinishGuideStep writes userGuideDic and does not change it.
bool DataPlayer::CheckGuideShouldBeShow(GuideStep guideStep) const {
    const bool* shown = userData->GuideInfo.Find(guideStep);
    return !shown || !*shown;
}

std::string DataPlayer::UserGuideTypeName(UserGuideType type) {
    // The names are looked up by the enum's number, so their order must follow UserGuideType, and
    // the bound of 8 below must grow with the list.
    static const char* const names[] = {"None",          "Battle",     "DropBall",     "CollectBall",
                                        "UpgradeUnlock", "ShopUnlock", "HeroesUnlock", "GearUnlock"};
    int v = static_cast<int>(type);
    // A value outside the table is returned as its number, so 9 becomes "9" rather than reading
    // past the array.
    return v >= 0 && v < 8 ? std::string(names[v]) : std::to_string(v);
}

void DataPlayer::FinishGuideStep(UserGuideType guideStep) {
    userData->userGuideDic.Set(guideStep, true);
    if (Analytics()) Analytics()->LogGuideDesign(UserGuideTypeName(guideStep), static_cast<int>(guideStep));
    // A finished tutorial is kept at once: a run that ends before the next save must not show it again.
    SaveData();
}

void DataPlayer::AddGuideGroupFinish(int groupId) {
    // The check keeps a group from being listed twice. The list is a member of its own, outside
    // userData.
    if (!GuideGroupIsFinish(groupId)) m_guideFinishGroup.push_back(groupId);
}

bool DataPlayer::GuideGroupIsFinish(int groupId) const {
    return std::find(m_guideFinishGroup.begin(), m_guideFinishGroup.end(), groupId) !=
           m_guideFinishGroup.end();
}

// Keeps the furthest step reached in each unfinished group: steps 3, 5 and 4 in that order leave
// 5. Once a group is finished, its record no longer moves.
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
    // 0 stands for a group in which no step was logged.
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
    // Reached only for a number that is none of the listed points; it is reported and shows no red
    // point.
    plat::Console::LogError("错误的红点枚举值");
    return false;
}

namespace {
// A missing entry counts as locked. Unlike CheckFunctionUnlockedAndShow, this logs nothing about
// it.
bool Unlocked(const UserData& user, FunctionUnlockType f) {
    const auto* entry = user.functionUnlockDic.Find(f);
    return entry && std::get<0>(*entry);
}
}  // namespace

// On while some shown shop item has a free or an ad claim that can still be taken today.
bool DataPlayer::IsShowShopRedPoint() const {
    for (const auto& [id, counts] : userData->shopCountAndTime) {
        // An item that was never opened has no info yet, which counts as not claimed today. It is
        // looked up with Find because GetShopItemInfo would create the entry, and this method is
        // const.
        const auto* info = userData->dicShopItemInfos.Find(id);
        bool freeLeft = counts->FreeCount > 0 && !(info && (*info)->IsTodayClaimedFreeItem());
        bool adLeft = counts->ViewAdCount > 0 && !(info && (*info)->IsTodayClaimedAdItem());
        if (freeLeft || adLeft) return true;
    }
    return false;
}

bool DataPlayer::IsShowUpgradeRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Upgrade)) return false;
    for (const auto& row : UpgradeRows()) {
        // Only the next node in the chain can be bought, so it alone decides: with node 4 bought,
        // row 5 is tested and the others are passed over.
        if (row->Id() != userData->maxUnlockUpgradeId + 1) continue;
        // The same rule as the chain's own node: affordable means the coins' integer value reaches the cost.
        return userData->playerLevel >= row->PlayerLv() &&
               userData->coinNum.bi >= plat::BigInteger(row->Cost());
    }
    return false;  // every node bought
}

bool DataPlayer::IsShowHeroRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Hero)) return false;
    for (const auto& [hero, unlocked] : userData->unlockedHeroDic) {
        // The unlock flag is tested first, which spares locked hero entries the price lookup.
        if (unlocked && CanUpgradeHero(hero)) return true;
    }
    return false;
}

bool DataPlayer::IsShowGearRedPoint() const {
    if (!Unlocked(*userData, FunctionUnlockType::Gear)) return false;
    for (const auto& item : userData->equipmentList) {
        // Only worn items count, so a spare item that could be upgraded shows no red point.
        if (item->isEquipped && CanUpgradeEquipment(*item)) return true;
    }
    return false;
}

// --- Upgrades ---

bool DataPlayer::UpgradePlayerAttr(int upgradeId) {
    // All checks come before the coins are touched: the node must exist, be the next in the chain
    // and be affordable. A false result therefore means that nothing was changed.
    auto rows = UpgradeRows();
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r->Id() == upgradeId; });
    if (row == rows.end()) {
        plat::Console::LogError("No upgrade node {}", upgradeId);
        return false;
    }
    // Nodes are bought without gaps. With node 4 bought, only 5 is accepted; 4 again or 6 is
    // refused.
    if (upgradeId != userData->maxUnlockUpgradeId + 1) {
        plat::Console::LogWarning("Upgrade node {} is not the next one ({})", upgradeId,
                                  userData->maxUnlockUpgradeId + 1);
        return false;
    }
    if (userData->coinNum.bi < plat::BigInteger((*row)->Cost())) return false;
    // The price is passed as a negative amount. The node is marked as bought only after this, and
    // the totals below depend on that mark.
    AddCoin(BIorF(-static_cast<float>((*row)->Cost())), "Upgrade", "AttrUpgrade", true);
    userData->maxUnlockUpgradeId = upgradeId;
    if (Analytics()) Analytics()->LogUpgradeDesign(upgradeId);
    // The totals are built again from zero instead of adding the new node to the old ones, so
    // changed table values take effect and no node is counted twice.
    Dic<EnumEffectType, std::int64_t> totals;
    totals.Add(EnumEffectType::Attack, 0);
    totals.Add(EnumEffectType::MaxHealth, 0);
    totals.Add(EnumEffectType::Defense, 0);
    // Ascending order is what lets the loop below stop at the first node not yet bought. The sort
    // moves elements, so the iterator `row` may then stand on another node and must not be used
    // after this line.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    for (const auto& r : rows) {
        if (r->Id() > userData->maxUnlockUpgradeId) break;
        auto effect = EffectOfUpgradeAttr(r->AttriType());
        // A node with an unknown attribute name is still bought and keeps its place in the chain;
        // it just adds nothing to the totals.
        if (!effect) {
            plat::Console::LogWarning("Upgrade node {} names the attribute '{}'; it adds nothing", r->Id(),
                                      r->AttriType());
            continue;
        }
        totals[*effect] += r->AttriValue();
    }
    // Replaced as a whole once the sums are complete.
    userData->upgradeBuffDic = std::move(totals);
    return true;
}

void DataPlayer::UpgradeWorkshop(int workshopId) {
    // Only an attribute that already has an entry can rise; an unknown id is reported and no entry
    // is made for it. No price is charged here.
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
    Dic<int, std::tuple<float, int>> effects;
    auto* workshop = Module<DataWorkshop>();
    if (!workshop) return effects;
    for (const auto& [id, level] : userData->workshopAttributeLevel) {
        const auto* row = workshop->GetAllWorkshopData().Find(id);
        // A stored attribute that the table does not know is left out of the result.
        if (!row) continue;
        // Growth counts from level 0: base 10, rate 2 and level 3 give 10 + 2 * 3 = 16.
        float value = (*row)->ValueBase() + (*row)->ValueGrowthRate() * static_cast<float>(level);
        effects.TryAdd(id, std::tuple<float, int>{value, (*row)->CalcuType()});
    }
    return effects;
}

float DataPlayer::GetUnitAttrBounds(int id, int level) const {
    // Level 0 means not researched and gives nothing, not even the base value.
    if (level == 0) return 0.0f;
    for (const auto& row : ResearchRows()) {
        // The base belongs to level 1, so growth starts at level 2: base 10, rate 2 and level 3
        // give 10 + 2 * 2 = 14. The workshop formula differs here by one step.
        if (row->Id() == id) return row->Base() + row->GrowthRate() * static_cast<float>(level - 1);
    }
    return 0.0f;
}

Dic<int, Dic<int, std::tuple<float, int>>> DataPlayer::GetUnitUpgradeAttrBounds() const {
    auto research = ResearchRows();
    Dic<int, Dic<int, std::tuple<float, int>>> result;
    for (const auto& row : research) {
        // Several research rows can name the same unit. The first one handles all of the unit's
        // flags, so later ones are skipped.
        if (result.ContainsKey(row->UnitId())) continue;
        // The unit's map is made before its flags are looked up, so a unit with nothing researched
        // still appears in the result, with an empty map.
        auto& perUnit = result[row->UnitId()];
        const auto* flags = userData->unitUpgradeDic.Find(row->UnitId());
        if (!flags) continue;
        for (const auto& [researchId, on] : *flags) {
            if (!on) continue;
            // unitLevelDic is read by research id here, not by unit id. A missing level counts as
            // 0, which makes the value 0.
            const int* level = userData->unitLevelDic.Find(researchId);
            // Stays 0 when no research row has this id.
            int calcu = 0;
            for (const auto& r : research) {
                if (r->Id() == researchId) calcu = r->CalcuType();
            }
            perUnit.Set(researchId,
                        std::tuple<float, int>{GetUnitAttrBounds(researchId, level ? *level : 0), calcu});
        }
    }
    return result;
}

void DataPlayer::AddDiverLevel() {
    auto* divers = Module<DataDiverLevel>();
    // Stops at the table's maximum. Without the module the limit is 0, so a level of 0 or more
    // does not rise.
    if (userData->diverLevel < (divers ? divers->MaxLevel() : 0)) userData->diverLevel += 1;
}

}  // namespace Varnel::Data
