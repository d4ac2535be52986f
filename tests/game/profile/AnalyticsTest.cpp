/*
 * Checks what the analytics manager sends and logs, and how its single instance behaves. A table
 * pairs calls with the JSON fields and the log text they must produce; a loop runs every entry
 * against a fresh file client and reads the file back. The event and its log line are checked
 * separately because their wording can differ. The last test destroys the component and shows that
 * the profile goes on working without it.
 */
#include "ProfileFixtures.h"

#include "platform/core/Log.h"

namespace profile_test {
namespace {

// The codes turn into words on the way out. For progressions, status 1 becomes Complete and 0
// becomes Fail; for resources, 1 becomes Source and 2 becomes Sink. The amount is passed as a
// positive number, so the direction comes from the code alone.
TEST_F(ProfileTest, AnalyticsEventsAndLogLinesByMethod) {
    struct Case {
        std::function<void(GameAnalyticsManager&)> call;
        // Only the fields listed here are compared, so a line may hold more than the table names.
        // A list of three strings becomes a JSON array, while a list made of pairs that start with
        // a string becomes an object.
        nlohmann::json event;  // the fields the line must hold
        const char* log;
    };
    using LT = LevelType;
    // A sub-level of -1 leaves the suffix off, giving Level_4, while 2 gives Level_4_2. A level
    // type outside the enum is written as its number, as with 7. The guide event names its step by
    // number, Step_5, but the log line uses the text, Step_ShopUnlock.
    const Case cases[] = {
        {[](auto& a) { a.LogMainLineEndProgression(3, 1); },
         {{"event", "progression"}, {"status", "Complete"}, {"levels", {"Main", "Chapter_3:1", ""}}},
         "LogMainLineEndProgression Chapter:3, Status:1"},
        {[](auto& a) { a.LogMainLineEndProgression(3, 0); },
         {{"status", "Fail"}, {"levels", {"Main", "Chapter_3:0", ""}}},  // a loss or a leave is no completion
         "Status:0"},
        {[](auto& a) { a.LogMainLineProgression(2, 4); },
         {{"levels", {"MainLine", "", ""}}},
         "LogMainLineProgression chapter: 2, wave: 4"},
        {[](auto& a) { a.LogDungeonStartProgression(LT::Dungeon, 1, 4, -1); },
         {{"status", "Start"}, {"levels", {"Dungeon", "Tier_1", "Level_4"}}},
         "LogDungeonStartProgression levelType:Dungeon, tier:1, level:4"},
        {[](auto& a) { a.LogDungeonEndProgression(LT::Dungeon, 1, 4, 2); },
         {{"status", "Complete"}, {"levels", {"Dungeon", "Tier_1", "Level_4_2"}}},
         "subLevel:2"},
        {[](auto& a) { a.LogDungeonStartProgression(static_cast<LT>(7), 1, 1, -1); },
         {{"levels", {"7", "Tier_1", "Level_1"}}},
         "levelType:7"},
        {[](auto& a) { a.LogGemResource(2, 30, "Shop", "ShopBuy"); },
         {{"event", "resource"},
          {"flow", "Sink"},
          {"currency", "Gem"},
          {"amount", 30.0},
          {"itemType", "Shop"},
          {"itemId", "ShopBuy"}},
         "LogGemResource amount:30, itemType:Shop, itemId:ShopBuy"},
        {[](auto& a) { a.LogCoinResource(1, 2.5f, "", ""); },
         {{"flow", "Source"}, {"currency", "Gold"}, {"amount", 2.5}, {"itemType", ""}},
         "LogCoinResource amount:2.5, itemType:, itemId:"},
        {[](auto& a) { a.LogAdTicketResource(1, 1, "a", "b"); },
         {{"currency", "AdTicket"}},
         "LogAdTicketResource"},
        {[](auto& a) { a.LogHeroTokenResource(1, 1, "a", "b"); },
         {{"currency", "HeroToken"}},
         "LogHeroTokenResource"},
        {[](auto& a) { a.LogUnlockCardResource(2, 1, "a", "b"); },
         {{"currency", "UnlockCard"}},
         "LogUnlockCardResource"},
        {[](auto& a) { a.LogBluePrintResource(1, 3, "a", "b"); },
         {{"currency", "BluePrint"}},
         "LogBluePrintResource"},
        {[](auto& a) { a.LogGuideDesign("ShopUnlock", 5); },
         {{"event", "design"}, {"name", "UserGuide:Step_5"}, {"value", 1.0}},
         "LogGuideDesign Guide:Step_ShopUnlock"},
        {[](auto& a) { a.LogHeroUpgradeDesign(2, 7); },
         {{"name", "HeroUpgrade:Hero_2:Hero_7"}},
         "LogHeroUpgradeDesign HeroUpgrade:Hero_2:Hero_7"},
        {[](auto& a) { a.LogHeroSkillUnlockDesign(2, 11, 7); },
         {{"name", "HeroSkillUnlock:Hero_2:Skill_11:Hero_7"}},
         "LogHeroSkillUnlockDesign "},
        {[](auto& a) { a.LogHeroUnlockDesign(4, HeroUnlockType::RandomHero); },
         {{"name", "HeroUnlock:Hero_4:RandomHero"}},
         "LogHeroUnlockDesign HeroUnlock:Hero_4:RandomHero"},
        {[](auto& a) { a.LogShopPurchaseDesign(1001); },
         {{"name", "Shop:Item_1001"}},
         "LogShopPurchaseDesign ShopPurchase:ShopItem_1001"},
        {[](auto& a) { a.LogUpgradeDesign(3); },
         {{"name", "Upgrade:Upgrade_3"}},
         "LogUpgradeDesign Upgrade:Upgrade_3"},
        {[](auto& a) { a.LogEquipEquipDesign(101, 2, 3); },
         {{"name", "Equip:Equip_101:EquipLv_2:EquipQuality_3"}},
         "LogEquipEquipDesign EquipEquip:Equip_101:Lv_2:Quality_3"},
        {[](auto& a) { a.LogUpgradeEquipDesign(101, 5, 1); },
         {{"name", "UpgradeEquip:Equip_101:EquipLv_5:EquipQuality_1"}},
         "LogUpgradeEquipDesign UpgradeEquip:Equip_101:Lv_5:Quality_1"},
        {[](auto& a) { a.LogMergeEquipDesign(102, 1, 4); },
         {{"name", "MergeEquip:Equip_102:EquipLv_1:EquipQuality_4"}},
         "LogMergeEquipDesign MergeEquip:Equip_102:Lv_1:Quality_4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        // The old file goes before the new client is set, so the count of one line below covers
        // this case's call alone.
        std::filesystem::remove(AnalyticsPath());
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
        plat::LogCapture log;
        c.call(*analytics);
        auto lines = ReadJsonLines(AnalyticsPath());
        // Stops the test when nothing was written, since the next line reads the first entry. It
        // also catches a call that reports twice.
        ASSERT_EQ(lines.size(), 1u);
        for (auto& [key, value] : c.event.items()) EXPECT_EQ(lines[0][key], value) << key;
        EXPECT_TRUE(log.Contains(c.log));
    }
}

// A second component must not replace the first as the instance. Destroying the first clears the
// instance at once and does not promote another one.
TEST_F(ProfileTest, TheFirstAnalyticsComponentIsTheInstanceAndADuplicateGoesAway) {
    EXPECT_EQ(GameAnalyticsManager::Instance(), analytics);
    auto* second = plat::GameObject::Create("SecondAnalytics");
    second->AddComponent<GameAnalyticsManager>();
    EXPECT_EQ(GameAnalyticsManager::Instance(), analytics);
    plat::Object::DestroyImmediate(analyticsObject);
    analyticsObject = plat::GameObject::Create("Placeholder");  // for TearDown
    EXPECT_EQ(GameAnalyticsManager::Instance(), nullptr);
    // Without the component the profile still works; nothing is reported.
    user().gem = 5;
    // The balance goes from 5 to 3 with no instance to report to, so the currency code has to cope
    // with a null one.
    player->AddGem(-2, "Shop", "ShopBuy", false);
    EXPECT_EQ(user().gem, 3);
}

}  // namespace
}  // namespace profile_test
