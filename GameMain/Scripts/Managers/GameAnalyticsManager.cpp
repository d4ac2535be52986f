/*
 * Reports game events twice: as a console line and as a call on the analytics client. Currency
 * methods pass through Resource and dungeon methods through DungeonProgression, while the others
 * build their event themselves. m_client is used without a check, so Awake or SetClient must come
 * before the first report. One instance at a time is held in s_instance, and a second one destroys
 * its game object.
 */
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"

#include <fmt/format.h>

#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"
#include "GameMain/Scripts/Managers/NullAnalyticsClient.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

PLAT_REGISTER_COMPONENT(GameAnalyticsManager);

GameAnalyticsManager* GameAnalyticsManager::s_instance = nullptr;

namespace {

// These words become the first level of a dungeon progression event, so changing one splits its
// records from the earlier ones. A value outside the three cases is reported as its number.
std::string LevelTypeName(Varnel::Data::LevelType type) {
    switch (type) {
        case Varnel::Data::LevelType::MainLine:
            return "MainLine";
        case Varnel::Data::LevelType::Dungeon:
            return "Dungeon";
        case Varnel::Data::LevelType::Boss:
            return "Boss";
    }
    return std::to_string(static_cast<int>(type));
}

// 1 means currency gained; any other value, 0 and negatives included, counts as spent.
IAnalyticsClient::ResourceFlow Flow(int flowType) {
    return flowType == 1 ? IAnalyticsClient::ResourceFlow::Source : IAnalyticsClient::ResourceFlow::Sink;
}

}  // namespace

// Repeats the check of OnDestroy for an object that is deleted without that call. The comparison
// matters in both: a duplicate going away must not clear the pointer to the instance in use.
GameAnalyticsManager::~GameAnalyticsManager() {
    if (s_instance == this) s_instance = nullptr;
}

void GameAnalyticsManager::Fields(plat::FieldVisitor& v) {
    v.Field("fileSink", fileSink);
    Component::Fields(v);
}

// Picks the client, then settles which instance is the one in use. The client comes first so that
// a duplicate also holds one, should its Start run before it is destroyed.
void GameAnalyticsManager::Awake() {
    // A client given through SetClient before Awake is kept. fileSink is read here alone, so
    // changing it later has no effect.
    if (!m_client && fileSink)
        m_client = std::make_unique<FileAnalyticsClient>(plat::Paths::UserDataDir() /
                                                         FileAnalyticsClient::DefaultFileName);
    // The null client lets the reporting methods call m_client without asking whether analytics is
    // on.
    if (!m_client) m_client = std::make_unique<NullAnalyticsClient>();
    if (s_instance == nullptr) {
        s_instance = this;
    } else if (s_instance != this) {
        Destroy(gameObject());
    }
}

// Relies on Awake having filled m_client. Initialize comes before the ad revenue listener is asked
// for.
void GameAnalyticsManager::Start() {
    m_client->Initialize();
    m_client->ListenForAdRevenue();
}

void GameAnalyticsManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

// Null is replaced by the null client, so m_client stays usable. The former client is destroyed
// here. Initialize is called from Start, so a client set after that does not get it from this
// class.
void GameAnalyticsManager::SetClient(std::unique_ptr<IAnalyticsClient> client) {
    m_client = client ? std::move(client) : std::make_unique<NullAnalyticsClient>();
}

// The result is the last part of the event name in LogHeroUnlockDesign. A value outside the enum
// gives "Unknown" rather than a number, unlike LevelTypeName.
const char* GameAnalyticsManager::HeroUnlockTypeName(Varnel::Data::HeroUnlockType type) {
    switch (type) {
        case Varnel::Data::HeroUnlockType::None:
            return "None";
        case Varnel::Data::HeroUnlockType::UnlockCard:
            return "UnlockCard";
        case Varnel::Data::HeroUnlockType::RandomHero:
            return "RandomHero";
        case Varnel::Data::HeroUnlockType::Diamond:
            return "Diamond";
        case Varnel::Data::HeroUnlockType::Mix:
            return "Mix";
    }
    return "Unknown";
}

// Any status but 0 counts as completed, and the number itself is kept in the second level: chapter
// 3 with status 0 is sent as Fail, "Main", "Chapter_3:0".
void GameAnalyticsManager::LogMainLineEndProgression(int chapterId, int status) {
    plat::Console::Log("LogMainLineEndProgression Chapter:{}, Status:{}", chapterId, status);
    // A loss or a leave (status 0) is reported as a failed chapter, not as a completed one.
    m_client->ProgressionEvent(status != 0 ? IAnalyticsClient::ProgressionStatus::Complete
                                           : IAnalyticsClient::ProgressionStatus::Fail,
                               "Main", fmt::format("Chapter_{}:{}", chapterId, status), "");
}

void GameAnalyticsManager::LogMainLineProgression(int chapter, int wave) {
    plat::Console::Log("LogMainLineProgression chapter: {}, wave: {}", chapter, wave);
    m_client->ProgressionEvent(IAnalyticsClient::ProgressionStatus::Complete, "MainLine", "", "");
}

// Shared by the start and end reports, which differ in status and in the method name shown on the
// console. A subLevel of -1 means there is none; 0 is a real one.
void GameAnalyticsManager::DungeonProgression(const char* method, IAnalyticsClient::ProgressionStatus status,
                                              Varnel::Data::LevelType levelType, int tier, int level,
                                              int subLevel) {
    std::string type = LevelTypeName(levelType);
    if (subLevel == -1) {
        plat::Console::Log("{} levelType:{}, tier:{}, level:{}", method, type, tier, level);
    } else {
        plat::Console::Log("{} levelType:{}, tier:{}, level:{}, subLevel:{}", method, type, tier, level,
                           subLevel);
    }
    // Level 5 gives "Level_5" without a sub-level, "Level_5_0" with sub-level 0 and "Level_5_1"
    // with sub-level 1. The tier goes into the level above it, as "Tier_2".
    std::string third =
        subLevel == -1 ? fmt::format("Level_{}", level) : fmt::format("Level_{}_{}", level, subLevel);
    m_client->ProgressionEvent(status, type, fmt::format("Tier_{}", tier), third);
}

void GameAnalyticsManager::LogDungeonStartProgression(Varnel::Data::LevelType levelType, int tier, int level,
                                                      int subLevel) {
    DungeonProgression("LogDungeonStartProgression", IAnalyticsClient::ProgressionStatus::Start, levelType,
                       tier, level, subLevel);
}

// Sends Complete whatever the outcome was, as it takes no result; a caller that needs to report a
// loss has no way to say so here.
void GameAnalyticsManager::LogDungeonEndProgression(Varnel::Data::LevelType levelType, int tier, int level,
                                                    int subLevel) {
    DungeonProgression("LogDungeonEndProgression", IAnalyticsClient::ProgressionStatus::Complete, levelType,
                       tier, level, subLevel);
}

// The amount comes twice: as a float for the client and as ready text for the console, because the
// callers start from different number types and format them differently.
void GameAnalyticsManager::Resource(int flowType, const char* method, const char* currency, float amount,
                                    const std::string& amountText, const std::string& itemType,
                                    const std::string& itemId) {
    plat::Console::Log("{} amount:{}, itemType:{}, itemId:{}", method, amountText, itemType, itemId);
    m_client->ResourceEvent(Flow(flowType), currency, amount, itemType, itemId);
}

// Coins are a float amount, so the console text uses the .NET number form. The currency sent is
// "Gold", not the word in the method's name.
void GameAnalyticsManager::LogCoinResource(int flowType, float amount, const std::string& itemType,
                                           const std::string& itemId) {
    Resource(flowType, "LogCoinResource", "Gold", amount, plat::DotNetFormat::General(amount), itemType,
             itemId);
}

// The console text is made from the int and stays exact, while the event carries a float, which is
// exact for whole numbers up to 16777216: an amount of 16777217 is sent as 16777216. The other int
// currencies below work the same way.
void GameAnalyticsManager::LogGemResource(int flowType, int amount, const std::string& itemType,
                                          const std::string& itemId) {
    Resource(flowType, "LogGemResource", "Gem", static_cast<float>(amount), std::to_string(amount), itemType,
             itemId);
}

void GameAnalyticsManager::LogAdTicketResource(int flowType, int amount, const std::string& itemType,
                                               const std::string& itemId) {
    Resource(flowType, "LogAdTicketResource", "AdTicket", static_cast<float>(amount), std::to_string(amount),
             itemType, itemId);
}

void GameAnalyticsManager::LogHeroTokenResource(int flowType, int amount, const std::string& itemType,
                                                const std::string& itemId) {
    Resource(flowType, "LogHeroTokenResource", "HeroToken", static_cast<float>(amount),
             std::to_string(amount), itemType, itemId);
}

void GameAnalyticsManager::LogUnlockCardResource(int flowType, int amount, const std::string& itemType,
                                                 const std::string& itemId) {
    Resource(flowType, "LogUnlockCardResource", "UnlockCard", static_cast<float>(amount),
             std::to_string(amount), itemType, itemId);
}

// Takes a float like LogCoinResource, so it shares that text form and not the integer one.
void GameAnalyticsManager::LogBluePrintResource(int flowType, float amount, const std::string& itemType,
                                                const std::string& itemId) {
    Resource(flowType, "LogBluePrintResource", "BluePrint", amount, plat::DotNetFormat::General(amount),
             itemType, itemId);
}

// The name goes to the console and the number to the event: step 4 is sent as "UserGuide:Step_4"
// whatever its name is.
void GameAnalyticsManager::LogGuideDesign(const std::string& name, int stepNum) {
    plat::Console::Log("LogGuideDesign Guide:Step_{}", name);
    m_client->DesignEvent(fmt::format("UserGuide:Step_{}", stepNum), 1.0f);
}

// The colons separate the levels of the event name. The second "Hero_" carries the level: hero 3
// reaching level 7 gives "HeroUpgrade:Hero_3:Hero_7". The value 1 makes each event count as one
// occurrence, here and in the other design events.
void GameAnalyticsManager::LogHeroUpgradeDesign(int heroId, int heroLv) {
    std::string name = fmt::format("HeroUpgrade:Hero_{}:Hero_{}", heroId, heroLv);
    plat::Console::Log("LogHeroUpgradeDesign {}", name);
    m_client->DesignEvent(name, 1.0f);
}

// The last part is again the hero's level, not a second hero:
// "HeroSkillUnlock:Hero_3:Skill_12:Hero_7" is skill 12 of hero 3 at level 7.
void GameAnalyticsManager::LogHeroSkillUnlockDesign(int heroId, int skillId, int heroLv) {
    std::string name = fmt::format("HeroSkillUnlock:Hero_{}:Skill_{}:Hero_{}", heroId, skillId, heroLv);
    plat::Console::Log("LogHeroSkillUnlockDesign {}", name);
    m_client->DesignEvent(name, 1.0f);
}

void GameAnalyticsManager::LogHeroUnlockDesign(int heroId, Varnel::Data::HeroUnlockType heroUnlockType) {
    std::string name = fmt::format("HeroUnlock:Hero_{}:{}", heroId, HeroUnlockTypeName(heroUnlockType));
    plat::Console::Log("LogHeroUnlockDesign {}", name);
    m_client->DesignEvent(name, 1.0f);
}

// The two texts differ: item 12 shows as "ShopPurchase:ShopItem_12" on the console and is sent as
// "Shop:Item_12". Search recorded events by the second form.
void GameAnalyticsManager::LogShopPurchaseDesign(int shopItemId) {
    plat::Console::Log("LogShopPurchaseDesign ShopPurchase:ShopItem_{}", shopItemId);
    m_client->DesignEvent(fmt::format("Shop:Item_{}", shopItemId), 1.0f);
}

void GameAnalyticsManager::LogUpgradeDesign(int upgradeId) {
    std::string name = fmt::format("Upgrade:Upgrade_{}", upgradeId);
    plat::Console::Log("LogUpgradeDesign {}", name);
    m_client->DesignEvent(name, 1.0f);
}

// The event spells its parts differently from the console line: equip 8 at level 4 and quality 2
// is sent as "Equip:Equip_8:EquipLv_4:EquipQuality_2".
void GameAnalyticsManager::LogEquipEquipDesign(int equipId, int equipLv, int equipQuality) {
    plat::Console::Log("LogEquipEquipDesign EquipEquip:Equip_{}:Lv_{}:Quality_{}", equipId, equipLv,
                       equipQuality);
    m_client->DesignEvent(
        fmt::format("Equip:Equip_{}:EquipLv_{}:EquipQuality_{}", equipId, equipLv, equipQuality), 1.0f);
}

// Has the same three parts as LogEquipEquipDesign, so the first word, "UpgradeEquip", is what
// keeps the two kinds of event apart.
void GameAnalyticsManager::LogUpgradeEquipDesign(int equipId, int equipLv, int equipQuality) {
    plat::Console::Log("LogUpgradeEquipDesign UpgradeEquip:Equip_{}:Lv_{}:Quality_{}", equipId, equipLv,
                       equipQuality);
    m_client->DesignEvent(
        fmt::format("UpgradeEquip:Equip_{}:EquipLv_{}:EquipQuality_{}", equipId, equipLv, equipQuality),
        1.0f);
}

// Follows the same pattern under "MergeEquip". The level and quality are sent as passed in, so the
// caller decides whether they describe the item before or after the merge.
void GameAnalyticsManager::LogMergeEquipDesign(int equipId, int equipLv, int equipQuality) {
    plat::Console::Log("LogMergeEquipDesign MergeEquip:Equip_{}:Lv_{}:Quality_{}", equipId, equipLv,
                       equipQuality);
    m_client->DesignEvent(
        fmt::format("MergeEquip:Equip_{}:EquipLv_{}:EquipQuality_{}", equipId, equipLv, equipQuality), 1.0f);
}
