/*
 * Checks how the server's DATE header becomes a local time and then an offset between the local
 * clock and network time. The fixture freezes the clock, fixes the time zone and installs a
 * factory that hands the routine a fake request. A test starts the routine on a real loop, fills
 * in the fake's answer while the routine waits, then lets it finish and reads the shared offset in
 * TimeUtility. Clock, factory and offset are process-wide, so they are set before each fixture
 * test and put back after it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>

#include "Utility/NetUtility.h"
#include "Utility/TimeUtility.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "support/ScopedTimeZone.h"

using plat::DateTime;
using plat::TimeSpan;
using Varnel::NetUtility;
using Varnel::TimeUtility;

namespace {

// A web request the test completes by hand.
struct FakeRequest : NetUtility::WebRequest {
    bool done = false;
    std::string failure;
    // Keys must be stored in upper case, because a lookup converts only the requested name; a key
    // such as "Date" would not be found.
    std::map<std::string, std::string> headers;  // upper-case names
    bool isDone() const override { return done; }
    std::string error() const override { return failure; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const override {
        std::string key(name);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        auto it = headers.find(key);
        if (it == headers.end()) return std::nullopt;
        return it->second;
    }
};

class NetUtilityClock : public ::testing::Test {
protected:
    void SetUp() override {
        // POSIX zone strings count westward, so "-8" means eight hours ahead of UTC.
        m_zone.emplace("XST-8");
        TimeUtility::local2NetDeltaTicks = 0;
        std::int64_t now = DateTime(2024, 3, 5, 9, 0, 0).Ticks();  // UTC
        // The tick count is captured by value, so time stands still and offsets can be compared
        // exactly.
        DateTime::SetClockForTests([now] { return now; });
        NetUtility::SetWebRequestFactory([this](const std::string& url) {
            requestedUrl = url;
            auto made = std::make_unique<FakeRequest>();
            // Ownership goes to the caller; this raw pointer is only good while the routine still
            // holds the request, so use it before the routine ends.
            request = made.get();
            return made;
        });
    }
    void TearDown() override {
        // The factory captures this fixture, so it must be removed before the fixture is
        // destroyed.
        NetUtility::SetWebRequestFactory(nullptr);
        TimeUtility::local2NetDeltaTicks = 0;
        DateTime::SetClockForTests(nullptr);
        m_zone.reset();
    }
    // Runs the routine on a real loop: it waits over frames until the request completes.
    void RunRoutine(const std::function<void(FakeRequest&)>& answer) {
        plat::MainLoop loop;
        plat::CoroutineRunner runner(loop);
        NetUtility net;
        int id = runner.Start(&net, net.IServerTime(NetUtility::netUrl));
        loop.Run(3);
        // Still running after three frames shows that the routine waits for isDone. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(runner.IsRunning(id));
        ASSERT_NE(request, nullptr);
        answer(*request);
        loop.Run(3);
        EXPECT_FALSE(runner.IsRunning(id));
    }

    FakeRequest* request = nullptr;
    std::string requestedUrl;

private:
    std::optional<ScopedTimeZone> m_zone;
};

}  // namespace

// The zone is eight hours ahead, so 10:00 GMT becomes 18:00, while 10:00 +08:00 stays 10:00.
// MinValue signals text that can't be read, including a weekday that contradicts the date: 5 March
// 2024 was a Tuesday.
TEST(NetUtility, Gmt2Local) {
    ScopedTimeZone zone("XST-8");
    struct Case {
        const char* text;
        DateTime local;
    } cases[] = {
        {"Tue, 05 Mar 2024 10:00:00 GMT", DateTime(2024, 3, 5, 18, 0, 0)},
        {"Tue, 05 Mar 2024 10:00:00 gmt", DateTime(2024, 3, 5, 18, 0, 0)},
        {"Tue, 05 Mar 2024 10:00:00 GMT+0000", DateTime(2024, 3, 5, 18, 0, 0)},  // "GMT" removed, offset read
        {"Tue, 05 Mar 2024 10:00:00 +0000", DateTime(2024, 3, 5, 18, 0, 0)},
        {"Tue, 05 Mar 2024 10:00:00 +08:00", DateTime(2024, 3, 5, 10, 0, 0)},
        {"2024-03-05 10:00:00", DateTime(2024, 3, 5, 10, 0, 0)},  // general parse, as parsed
        {"not a date", DateTime::MinValue()},
        {"", DateTime::MinValue()},
        {"Wed, 05 Mar 2024 10:00:00 GMT", DateTime::MinValue()},
    };
    for (const auto& c : cases) EXPECT_EQ(NetUtility::GMT2Local(c.text), c.local) << c.text;
    EXPECT_EQ(NetUtility::GMT2Local("Tue, 05 Mar 2024 10:00:00 GMT").Kind(), plat::DateTimeKind::Local);
}

TEST_F(NetUtilityClock, DateHeaderSetsTheOffset) {
    RunRoutine([](FakeRequest& r) {
        r.headers["DATE"] = "Tue, 05 Mar 2024 09:02:30 GMT";  // 150 s ahead of the local clock
        r.done = true;
    });
    EXPECT_EQ(requestedUrl, NetUtility::netUrl);
    EXPECT_EQ(TimeUtility::local2NetDeltaTicks, 150 * TimeSpan::TicksPerSecond);
    // 09:00:00 UTC plus eight hours of zone and the 150 s offset gives 17:02:30.
    EXPECT_EQ(TimeUtility::GetNetNow(), DateTime(2024, 3, 5, 17, 2, 30));
}

TEST_F(NetUtilityClock, FailuresLeaveTheOffsetUnchanged) {
    struct Case {
        const char* name;
        std::function<void(FakeRequest&)> answer;
        const char* logged;  // info or warning expected, or null
    } cases[] = {
        {"request failed",
         [](FakeRequest& r) {
             r.failure = "timeout";
             // A readable header is supplied on purpose: the request's error must win over it, and
             // without a log line.
             r.headers["DATE"] = "Tue, 05 Mar 2024 10:00:00 GMT";
         },
         nullptr},
        {"no header", [](FakeRequest&) {}, "DATE is null"},
        {"empty header", [](FakeRequest& r) { r.headers["DATE"] = ""; }, "DATE is null"},
        {"unreadable header", [](FakeRequest& r) { r.headers["DATE"] = "garbage"; }, "network time"},
    };
    for (const auto& c : cases) {
        // A nonzero marker also catches a failure path that resets the offset to 0.
        TimeUtility::local2NetDeltaTicks = 77;
        // Created anew for each case, so a line logged by one case can't satisfy the next.
        plat::LogCapture log;
        RunRoutine([&](FakeRequest& r) {
            c.answer(r);
            r.done = true;
        });
        EXPECT_EQ(TimeUtility::local2NetDeltaTicks, 77) << c.name;
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        } else {
            EXPECT_TRUE(log.Lines().empty()) << c.name;
        }
    }
}

// No factory is installed here, and the loop is never run: the routine has to finish inside Start.
TEST(NetUtility, WithoutARequestSourceTheRoutineEndsAtOnce) {
    plat::MainLoop loop;
    plat::CoroutineRunner runner(loop);
    NetUtility net;
    int id = runner.Start(&net, net.IServerTime(NetUtility::netUr2));
    EXPECT_FALSE(runner.IsRunning(id));
}
