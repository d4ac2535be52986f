#include "GameMain/Scripts/Managers/GoogleManager.h"
#include "GameMain/Scripts/Managers/TDTracking.h"
#include "platform/core/Log.h"
#include "tests/game/sdk/SdkFixture.h"

using namespace sdktest;

namespace {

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
    ErrorLines errors;
    review->OpenReview();
    review->OpenReview();
    review->RequireRate();
    chain.Frames(5);
    EXPECT_EQ(review->launches(), 0);
    auto count = [&](const std::string& line) {
        return std::count(errors.lines.begin(), errors.lines.end(), line);
    };
    EXPECT_EQ(errors.lines.size(), 3u);
    EXPECT_EQ(count("requestFlowOperation Error:PlayStoreNotFound"), 2);
    EXPECT_EQ(count("playReviewInfoAsyncOperation Error:PlayStoreNotFound"), 1);
}

TEST(Tracking, TablesAreBuiltFromTheArgumentsAndDropped) {
    SdkChain chain(Delivery::Sync);
    auto* tracking = plat::GameObject::Create("TDTracking")->AddComponent<TDTracking>();
    const auto start = plat::DateTime::FromUnixSeconds(1700000000);
    tracking->MainLineEndEvent(start, start + plat::TimeSpan::FromSeconds(95), 2, 7, true);
    EXPECT_EQ(tracking->lastTable()["consumption_time"], "00:01:35");
    EXPECT_EQ(tracking->lastTable()["pass_Level_Num"], 7);
    tracking->playerLoginEvent(start, 1);
    EXPECT_EQ(tracking->lastTable()["first_login"], true);
    tracking->playerResourceNumChangeEvent("Gem", 5000000000LL, "Shop");
    EXPECT_EQ(tracking->lastTable()["Resource_Change_Num"], "5000000000");
    // A second instance removes itself.
    plat::GameObject::Create("TDTracking2")->AddComponent<TDTracking>();
    chain.Frames(2);
    EXPECT_EQ(TDTracking::instance(), tracking);
}

}  // namespace
