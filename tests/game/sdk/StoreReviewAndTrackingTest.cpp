/*
 * Checks the store review prompt and the tracking component through what they leave behind: error
 * lines in the log for the first, the last built property table for the second. The review test
 * collects errors with a log sink while the requests run and then counts them by exact text. The
 * tracking tests fire events and read the table back after each one, as the next event replaces
 * it. The list helpers are static and take their names from small tables loaded at the start of
 * the last test.
 */
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Unit/DataUnit.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Managers/GoogleManager.h"
#include "GameMain/Scripts/Managers/TDTracking.h"
#include "game/data/DataFixture.h"
#include "platform/core/Log.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

// Collects the text of log messages at Error level or above for as long as it lives. The sink
// holds this object's address, so an instance must stay where it was built; the destructor
// unregisters it before the lines go away. Each message is copied into a string, because a view
// need not outlive the callback.
struct ErrorLines {
    ErrorLines() {
        sink = plat::Log::AddSink([this](plat::LogLevel level, std::string_view, std::string_view message) {
            if (level >= plat::LogLevel::Error) lines.emplace_back(message);
        });
    }
    ~ErrorLines() { plat::Log::RemoveSink(sink); }
    int sink;
    std::vector<std::string> lines;
};

TEST(StoreReview, WithoutAStoreEachRequestLogsOneErrorAndLaunchesNothing) {
    SdkChain chain(Delivery::Sync);
    auto* review = plat::GameObject::Create("GoogleManager")->AddComponent<GoogleManager>();
    // Starts listening only after the component exists, so errors logged during set-up are not
    // counted.
    ErrorLines errors;
    review->OpenReview();
    review->OpenReview();
    review->RequireRate();
    // Gives errors that are logged on a later frame time to arrive before the counting.
    chain.Frames(5);
    EXPECT_EQ(review->launches(), 0);
    auto count = [&](const std::string& line) {
        return std::count(errors.lines.begin(), errors.lines.end(), line);
    };
    // The total rules out any further error: the two counts below see exact matches only, and 2 +
    // 1 already makes the three.
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_EQ(count("requestFlowOperation Error:PlayStoreNotFound"), 2);
    EXPECT_EQ(count("playReviewInfoAsyncOperation Error:PlayStoreNotFound"), 1);
}

TEST(Tracking, TablesAreBuiltFromTheArgumentsAndDropped) {
    SdkChain chain(Delivery::Sync);
    auto* tracking = plat::GameObject::Create("TDTracking")->AddComponent<TDTracking>();
    const auto start = plat::DateTime::FromUnixSeconds(1700000000);
    // 95 seconds are one minute and 35 seconds, hence "00:01:35" below.
    tracking->MainLineEndEvent(start, start + plat::TimeSpan::FromSeconds(95), 2, 7, true);
    EXPECT_EQ(tracking->lastTable()["consumption_time"], "00:01:35");
    EXPECT_EQ(tracking->lastTable()["pass_Level_Num"], 7);
    tracking->playerLoginEvent(start, 1);
    EXPECT_EQ(tracking->lastTable()["first_login"], true);
    // Five billion does not fit in 32 bits (the largest signed value is 2147483647), so a narrowed
    // amount would show in the text.
    tracking->playerResourceNumChangeEvent("Gem", 5000000000LL, "Shop");
    EXPECT_EQ(tracking->lastTable()["Resource_Change_Num"], "5000000000");
    // A second instance removes itself.
    plat::GameObject::Create("TDTracking2")->AddComponent<TDTracking>();
    chain.Frames(2);
    EXPECT_EQ(TDTracking::instance(), tracking);
}

// The super properties' lists read the unit, research and workshop tables; the unit tallies and the
// formatting helpers write the texts the tables were prepared with.
TEST(Tracking, ListsAndTextsComeFromTheTablesAndTheRecords) {
    using namespace Varnel;
    using namespace Varnel::Data;
    DataFixture data;
    data.Table<DRWorkshop>({{{"Id", "1"}, {"Title", "wt_power"}}, {{"Id", "2"}, {"Title", "wt_health"}}});
    // Groups 1 and 3 share category 1 while group 2 stands alone in category 2, so the category
    // filter below has something to leave out.
    data.Table<DRWorkshopGroup>({
        {{"Id", "1"}, {"WorkshopCategory", "1"}, {"Title", "Strike"}, {"WorkshopIds", "1"}},
        {{"Id", "2"}, {"WorkshopCategory", "2"}, {"Title", "Guard"}, {"WorkshopIds", "2"}},
        {{"Id", "3"}, {"WorkshopCategory", "1"}, {"Title", "Fury"}, {"WorkshopIds", ""}},
    });
    data.Table<DRUnit>({{{"Id", "7"}, {"Name", "Archer"}}});
    data.Table<DREnemy>({});
    data.Table<DRResearch>({{{"Id", "70"}, {"UnitId", "7"}, {"Title", "Range"}},
                            {{"Id", "71"}, {"UnitId", "7"}, {"Title", "Volley"}}});
    data.Table<DRLevel>({});
    data.Table<DRDungeonEvent>({});
    data.Table<DRBossEvent>({});
    data.Table<DREpisode>({});
    data.Load<DataWorkshop, DataUnit, DataLevel>();

    // Added as 3, 2, 1 on purpose: Fury comes before Strike in the result, so the text follows the
    // order of insertion and not the ids. The entries are joined with no separator.
    plat::OrderedDictionary<int, bool> groups;
    groups.Add(3, false);
    groups.Add(2, true);
    groups.Add(1, true);
    EXPECT_EQ(TDTracking::FormatWorkshopGroupUnlockData(groups, 1),
              "Fury is Unlock:FalseStrike is Unlock:True");
    EXPECT_EQ(TDTracking::FormatWorkshopGroupUnlockData(groups, 2), "Guard is Unlock:True");
    // No group has category 3, which gives an empty text.
    EXPECT_EQ(TDTracking::FormatWorkshopGroupUnlockData(groups, 3), "");

    plat::OrderedDictionary<int, int> workshopLevels;
    // Workshop 2 at level 4 takes its name from the workshop row; the type 2 fits the group Guard,
    // which lists that workshop.
    workshopLevels.Add(2, 4);
    EXPECT_EQ(TDTracking::FormatWorkshopData(workshopLevels),
              TDTracking::PropertyTable::parse(
                  R"([{"attribute_name":"wt_health","attribute_level":4,"attribute_type":2}])"));

    plat::OrderedDictionary<int, plat::OrderedDictionary<int, bool>> unlocked;
    unlocked[7].Add(70, true);
    // Research 71 is locked and gets no entry in the levels, yet it is still listed, with level 0.
    unlocked[7].Add(71, false);
    plat::OrderedDictionary<int, int> researchLevels;
    researchLevels.Add(70, 3);
    EXPECT_EQ(TDTracking::FormatUnitResearchData(unlocked, researchLevels),
              TDTracking::PropertyTable::parse(
                  R"([{"unit_Name":"Archer","attribute_name":"Range","attribute_level":3},
                      {"unit_Name":"Archer","attribute_name":"Volley","attribute_level":0}])"));

    // The separator follows every entry, the last one included, and the number is written without
    // quotes.
    EXPECT_EQ(TDTracking::DictionaryToString({{"a", "x"}, {"b", 2}}), "Key:a Value:x |Key:b Value:2 |");
    EXPECT_TRUE(TDTracking::FormatCardData().empty());

    SdkChain chain(Delivery::Sync);
    auto* tracking = plat::GameObject::Create("TDTracking")->AddComponent<TDTracking>();
    LevelOurUnitNumData a;
    a.unit_name = "Archer";
    a.my_unit_total_num = 2;
    LevelOurUnitNumData b;
    b.unit_name = "Knight";
    tracking->passLevelEvent({a, b});
    // The expected text is built with the records' own ToString, so fields left unset do not
    // matter here; what is checked is the order and the bar after each record.
    EXPECT_EQ(tracking->lastTable()["our_unit_data"], a.ToString() + "|" + b.ToString() + "|");
    tracking->roguelike_rewardsEvent(1, 2, 3, 4, 5, 6, 7);
    // The table of the event before must not linger: after this event it is empty, whatever the
    // seven arguments were.
    EXPECT_TRUE(tracking->lastTable().empty());
}

}  // namespace
