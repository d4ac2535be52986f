/*
 * Sends three web requests, one served, one missing and one refused for its address, and checks
 * how they are answered. The module reports through the event pool, so the listener has to be
 * subscribed before the registry is updated and the test must keep updating until all three
 * answers are in. The pointer given with a request comes back in its event and ties the answer to
 * the request.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/web/WebRequestEvents.h"
#include "platform/framework/web/WebRequestModule.h"
#include "support/LoopbackHttpServer.h"

using namespace plat;

namespace {
// Gathers answers in order of arrival. Successes and failures share the userData list, so its
// positions do not line up with bodies or errors.
struct Seen {
    std::vector<std::string> bodies;
    std::vector<std::string> errors;
    std::vector<void*> userData;
    void OnSuccess(void*, GameEventArgs& e) {
        auto& s = static_cast<WebRequestSuccessEventArgs&>(e);
        bodies.emplace_back(s.GetWebResponseBytes().begin(), s.GetWebResponseBytes().end());
        userData.push_back(s.UserData());
    }
    void OnFailure(void*, GameEventArgs& e) {
        auto& f = static_cast<WebRequestFailureEventArgs&>(e);
        errors.push_back(f.ErrorMessage());
        userData.push_back(f.UserData());
    }
};
}  // namespace

TEST(WebRequestModule, AnswersArriveAsEventsAtALaterUpdateWithTheirUserData) {
    LoopbackHttpServer server;
    server.Serve("/version.json", "{\"InternalResourceVersion\":3}");
    ModuleRegistry registry;
    auto& events = registry.Get<EventPool>();
    auto& web = registry.Get<WebRequestModule>();
    Seen seen;
    events.Subscribe(WebRequestSuccessEventArgs::EventId, EventHandler::Of(&seen, &Seen::OnSuccess));
    events.Subscribe(WebRequestFailureEventArgs::EventId, EventHandler::Of(&seen, &Seen::OnFailure));
    // Just the addresses of these matter; they are distinct markers, and their values are not
    // read.
    int a = 1, b = 2, c = 3;
    web.AddWebRequest(server.BaseUrl() + "/version.json", &a);
    web.AddWebRequest(server.BaseUrl() + "/missing", &b);
    web.AddWebRequest("http://example.invalid/version.json", &c);  // plain http off the machine: refused
    // Even the refused address is not reported from inside the call that asked for it.
    EXPECT_TRUE(seen.bodies.empty() && seen.errors.empty());
    // Stops at three answers of either kind, or after 2000 rounds, at least 4 seconds, when the
    // counts below would fail.
    for (int i = 0; i < 2000 && seen.bodies.size() + seen.errors.size() < 3; ++i) {
        registry.Update(0.016f, 0.016f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(seen.bodies.size(), 1u);
    EXPECT_EQ(seen.bodies[0], "{\"InternalResourceVersion\":3}");
    // The missing path and the refused address both end as failures; the order between them is
    // left open.
    ASSERT_EQ(seen.errors.size(), 2u);
    EXPECT_EQ(std::count(seen.userData.begin(), seen.userData.end(), &a), 1);
    EXPECT_EQ(std::count(seen.userData.begin(), seen.userData.end(), &c), 1);
    bool refusedNamed = false;
    for (auto& e : seen.errors) refusedNamed |= e.find("Refused address") != std::string::npos;
    EXPECT_TRUE(refusedNamed);
    // The listener is destroyed before the registry, being declared after it, so it is removed
    // from the pool first.
    events.UnsubscribeOwner(&seen);
}
