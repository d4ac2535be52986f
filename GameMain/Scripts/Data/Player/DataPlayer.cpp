/*
 * Sets up the profile module, loads and saves its record, and prepares the tables that start-up
 * and level entry use. OnInit builds a blank record, and OnLoad replaces it when the save file
 * yields a stored one, so userData is set from OnInit onwards. Saving and loading both restart the
 * countdown that AutoSaveData runs down. The workshop and unit-upgrade set-up only adds entries to
 * the profile and leaves the existing ones alone, so it has to run after the load to respect saved
 * progress.
 */
#include "GameMain/Scripts/Data/Player/DataPlayer.h"

#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayerSupport.h"
#include "GameMain/Scripts/Data/Player/GameProfileServices.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Utility/TimeUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/TypeRegistry.h"

namespace Varnel::Data {

namespace {
// The leading :: is needed: inside this namespace a plain Data would name the namespace
// Varnel::Data, not the global type.
plat::TypeRegistration<DataPlayer, ::Data> s_registration("Varnel.Data.DataPlayer");
}  // namespace

using namespace PlayerSupport;

DataPlayer::DataPlayer() {
    TypeMapping.Add(FunctionUnlockType::Gear, UserGuideType::GearUnlock);
    TypeMapping.Add(FunctionUnlockType::Hero, UserGuideType::HeroesUnlock);
    TypeMapping.Add(FunctionUnlockType::Shop, UserGuideType::ShopUnlock);
    TypeMapping.Add(FunctionUnlockType::Upgrade, UserGuideType::UpgradeUnlock);
    for (const auto& [prefix, type] : ItemInfo::str2ItemType()) {
        int v = static_cast<int>(type);
        // Kinds from Weapon to Shoes are left out, so GetItemType answers None for their prefixes.
        // The test relies on enum order: a kind inserted between those two would be left out as
        // well.
        if (v >= static_cast<int>(EnumItemType::Weapon) && v <= static_cast<int>(EnumItemType::Shoes))
            continue;
        str2ItemType.Add(prefix, type);
    }
    lastSelectedCategory = WorkshopCategory::Attack;
}

// --- Lifecycle ---

void DataPlayer::OnInit() {
    // Services supplied earlier through SetServices are kept; the game's own are created only when
    // there are none.
    if (!m_services) m_services = std::make_shared<GameProfileServices>(this);
    userData = std::make_shared<UserData>(1);
    currentEpisode = 1;
    LastBattleType = LevelType::MainLine;
    isGem = false;
    m_guideFinishGroup.clear();
    m_dicGuideLog.Clear();
    // The level row is looked up on each call, so the multiplier follows level changes and a
    // record replaced by LoadData. The fallback of 1 leaves the amount as it is. The lambda holds
    // this, so it may be called only while the module exists.
    ItemInfo::ShopGoldMultiple = [this] {
        auto* levels = Module<DataLevel>();
        auto row = levels ? levels->GetLevelData(userData->playerLevel) : nullptr;
        if (!row) {
            plat::Console::LogError("No Level row for player level {}; shop coins are not multiplied",
                                    userData->playerLevel);
            return 1.0f;
        }
        return row->ShopGoldMultiple();
    };
    ItemInfo::Text = [this](int wordId) { return m_services ? m_services->GetText(wordId) : std::string(); };
}

void DataPlayer::OnLoad() {
    // Loading comes first so that the card-skill check sees the stored profile and not the blank
    // one.
    LoadData();
    LastBattleType = LevelType::MainLine;
    isGem = false;
    CheckIsHaveNewCardSkill();
}

void DataPlayer::SetSavePath(std::filesystem::path path) {
    m_savePath = std::move(path);
    // Dropping the open file object makes the next SaveData create one for the new path instead of
    // writing to the old one.
    m_saveFile.reset();
}

// --- Save file ---

std::filesystem::path DataPlayer::SavePath() const {
    return m_savePath.empty() ? plat::Paths::UserDataDir() / SaveFileName : m_savePath;
}

bool DataPlayer::SaveData() {
    // The countdown restarts before the outcome is known, so after a failed write AutoSaveData
    // waits a full interval before it tries again.
    saveDownTime = SaveInterval;
    if (!m_saveFile) m_saveFile = std::make_unique<ProfileSaveFile>(SavePath());
    return m_saveFile->Save(*userData);
}

void DataPlayer::LoadData() {
    saveDownTime = SaveInterval;
    m_saveFile = std::make_unique<ProfileSaveFile>(SavePath());
    // When nothing usable is stored, the record already in memory stays, which after OnInit is the
    // blank one.
    if (auto stored = m_saveFile->Load()) userData = std::move(stored);
    m_lastLoadStatus = m_saveFile->LastStatus();
    if (m_lastLoadStatus == plat::KeyValueFile::LoadStatus::Damaged) {
        plat::Log::Error("No usable save in '{}'; starting a new profile (the damaged files are kept)",
                         SavePath().string());
    }
}

void DataPlayer::AutoSaveData(float realElapseSeconds) {
    // With 10 seconds left and steps of 4, the counter goes 6, 2, -2; the third call saves and
    // restarts at 10, dropping the overshoot.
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
        // Storing the date makes further visits on the same day add a time stamp but no login day.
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
    auto* workshop = Module<DataWorkshop>();
    if (!workshop) return;
    // Filling only an empty dictionary keeps the levels that were already bought.
    if (userData->workshopAttributeLevel.Empty()) {
        for (const auto& [id, row] : workshop->GetAllWorkshopData())
            userData->workshopAttributeLevel.TryAdd(row->Id(), 0);
    }
    if (userData->workshopGroups.Empty()) {
        for (const auto& [id, row] : workshop->GetAllWorkshopGroupData()) {
            // A group starts as true only if both conditions hold: NeedGroup -1 with Cost 0 gives
            // true, NeedGroup -1 with Cost 50 gives false.
            userData->workshopGroups.TryAdd(row->Id(), row->NeedGroup() == -1 && row->Cost() == 0);
        }
    }
}

void DataPlayer::InitUnitUpgrade() {
    auto* levels = Module<DataLevel>();
    if (!levels) return;
    for (const auto& row : levels->GetAllResearchData()) {
        auto& unit = userData->unitUpgradeDic[row->UnitId()];
        // TryAdd leaves an existing flag alone, so research already marked true survives a
        // repeated call.
        unit.TryAdd(row->Id(), false);
    }
}

void DataPlayer::SetGameVolume() {
    if (!m_services) return;
    m_services->SetSoundGroupVolume("Music", userData->musicVolume);
    m_services->SetSoundGroupVolume("SFX", userData->soundVolume);
    m_services->SetSoundGroupVolume("SFX/UI", userData->soundVolume);
}

void DataPlayer::AddSpeedUpTime() {
    // The value is set, not accumulated: two calls in a row leave 300, not 600.
    userData->lastSpeedUpTime = 300;
}

}  // namespace Varnel::Data
