/*
 * Pins down the event pool's contract: who is called, in what order, when, and what becomes of the
 * record afterwards. A record is acquired from the reference pool by Create, queued by Fire,
 * delivered by Update and then released; FireNow delivers within the call and leaves the queue
 * alone. Handlers are matched by identity, not by object, so a newly built equal handler can check
 * for or remove an earlier one. Most cases let handlers append to a list of strings and compare it
 * with the exact expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventPool.h"

namespace {

// The event with a payload. Clear sets Value to -1, which the tests use to see that a record was
// released.
struct PingEventArgs : plat::GameEventArgs {
    inline static const int EventId = plat::GameEventArgs::IdFor<PingEventArgs>();
    int Id() const override { return EventId; }
    void Clear() override { Value = -1; }
    static PingEventArgs* Create(int value) {
        auto* e = plat::ReferencePool::Acquire<PingEventArgs>();
        // Acquire may hand back a used record, so the value has to be set on each creation.
        e->Value = value;
        return e;
    }
    int Value = -1;
};

// A second event class without data, for the cases that need another id.
struct PongEventArgs : plat::GameEventArgs {
    inline static const int EventId = plat::GameEventArgs::IdFor<PongEventArgs>();
    int Id() const override { return EventId; }
    void Clear() override {}
    static PongEventArgs* Create() { return plat::ReferencePool::Acquire<PongEventArgs>(); }
};

// A subscriber that records what it saw, as "name:value".
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    void OnPing(void*, plat::GameEventArgs& e) {
        // The cast is unchecked and right only for ping records. Some tests register this member
        // under the pong id, but they never fire a pong.
        log->push_back(name + ":" + std::to_string(static_cast<PingEventArgs&>(e).Value));
    }
    // A second member with the same signature, needed to show that the member is part of a
    // handler's identity. It does not touch the record, so it can take any event.
    void OnOther(void*, plat::GameEventArgs&) { log->push_back(name + ":other"); }
};

class EventPoolTest : public ::testing::Test {
protected:
    // Builds a new handler on each call; the pool still treats two of them as the same when
    // listener and member agree. The handler refers to the listener by address, so the listener
    // must stay in place while events can reach it.
    plat::EventHandler Ping(Listener& l) { return plat::EventHandler::Of(&l, &Listener::OnPing); }
    plat::EventPool pool;
    std::vector<std::string> seen;
};

TEST(GameEventArgs, EveryClassHasItsOwnFixedId) {
    EXPECT_NE(PingEventArgs::EventId, PongEventArgs::EventId);
    EXPECT_EQ(PingEventArgs::EventId, plat::GameEventArgs::IdFor<PingEventArgs>());
    // The virtual Id, seen through a record, must agree with the static id used for subscribing.
    EXPECT_EQ(PingEventArgs::Create(1)->Id(), PingEventArgs::EventId);
}

TEST_F(EventPoolTest, FireOnlyQueuesAndUpdateDeliversOldestFirstInRegistrationOrder) {
    Listener a{"a", &seen}, b{"b", &seen};
    pool.Subscribe(PingEventArgs::EventId, Ping(a));
    pool.Subscribe(PingEventArgs::EventId, Ping(b));
    pool.Fire(this, PingEventArgs::Create(1));
    pool.Fire(this, PingEventArgs::Create(2));
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(pool.QueuedCount(), 2);
    pool.Update(0.016f, 0.016f);
    // Records form the outer order and handlers the inner one: both listeners get 1 before either
    // gets 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:1", "b:1", "a:2", "b:2"}));
    EXPECT_EQ(pool.QueuedCount(), 0);
}

TEST_F(EventPoolTest, RecordsFiredByHandlersAreDeliveredInTheSamePassAfterTheQueuedOnes) {
    Listener tail{"tail", &seen};
    pool.Subscribe(PingEventArgs::EventId,
                   plat::EventHandler::Bind(this, "chain", [&](void*, plat::GameEventArgs& e) {
                       int v = static_cast<PingEventArgs&>(e).Value;
                       seen.push_back("chain:" + std::to_string(v));
                       // Value 1 queues 11 and value 2 queues 12, each behind what is already
                       // waiting. The limit ends the chain: as new records join the running pass,
                       // a handler that always fired again would keep Update from returning.
                       if (v < 3) pool.Fire(nullptr, PingEventArgs::Create(v + 10));
                   }));
    pool.Fire(nullptr, PingEventArgs::Create(1));
    pool.Fire(nullptr, PingEventArgs::Create(2));
    pool.Update(0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"chain:1", "chain:2", "chain:11", "chain:12"}));
}

TEST_F(EventPoolTest, SenderReachesTheHandler) {
    void* got = nullptr;
    pool.Subscribe(
        PongEventArgs::EventId,
        plat::EventHandler::Bind(this, "s", [&](void* sender, plat::GameEventArgs&) { got = sender; }));
    int sender = 0;
    pool.Fire(&sender, PongEventArgs::Create());
    pool.Update(0, 0);
    EXPECT_EQ(got, &sender);
}

TEST_F(EventPoolTest, HandlerIdentityIsOwnerAndMember) {
    Listener a{"a", &seen}, b{"b", &seen};
    const int id = PingEventArgs::EventId;
    pool.Subscribe(id, Ping(a));
    // Same owner, same member: a programming error.
    EXPECT_THROW(pool.Subscribe(id, Ping(a)), plat::FrameworkException);
    // Another member of the same owner, or the same member of another owner, are different handlers.
    pool.Subscribe(id, plat::EventHandler::Of(&a, &Listener::OnOther));
    pool.Subscribe(id, Ping(b));
    // The same member under another id is fine too.
    pool.Subscribe(PongEventArgs::EventId, Ping(a));
    // Bound callables: the key tells them apart.
    pool.Subscribe(id, plat::EventHandler::Bind(&a, "x", [](void*, plat::GameEventArgs&) {}));
    // The lambda is a different object, but owner and key are the same, so it counts as a
    // duplicate.
    EXPECT_THROW(pool.Subscribe(id, plat::EventHandler::Bind(&a, "x", [](void*, plat::GameEventArgs&) {})),
                 plat::FrameworkException);
    // OnPing and OnOther of a, OnPing of b and the bound "x" make four. The refused duplicates add
    // nothing, and the pong subscription belongs to another id.
    EXPECT_EQ(pool.Count(id), 4);
    EXPECT_TRUE(pool.Check(id, Ping(b)));
    EXPECT_FALSE(pool.Check(id, plat::EventHandler::Of(&b, &Listener::OnOther)));
    // A default-built handler has nothing to call and is refused at subscription.
    EXPECT_THROW(pool.Subscribe(id, plat::EventHandler()), plat::FrameworkException);
}

TEST_F(EventPoolTest, UnsubscribeRemovesOnlyThatHandlerAndRejectsUnknownOnes) {
    Listener a{"a", &seen}, b{"b", &seen};
    const int id = PingEventArgs::EventId;
    pool.Subscribe(id, Ping(a));
    pool.Subscribe(id, Ping(b));
    pool.Unsubscribe(id, Ping(a));
    EXPECT_FALSE(pool.Check(id, Ping(a)));
    EXPECT_EQ(pool.Count(id), 1);
    // Removing twice is an error, so code that is unsure has to ask Check first.
    EXPECT_THROW(pool.Unsubscribe(id, Ping(a)), plat::FrameworkException);
    // This handler is registered, but under the ping id; the lookup is per id.
    EXPECT_THROW(pool.Unsubscribe(PongEventArgs::EventId, Ping(b)), plat::FrameworkException);
    pool.Fire(nullptr, PingEventArgs::Create(5));
    pool.Update(0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"b:5"}));
    // Subscribing again after removal is allowed and goes to the end of the order.
    pool.Subscribe(id, Ping(a));
    pool.Fire(nullptr, PingEventArgs::Create(6));
    pool.Update(0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"b:5", "b:6", "a:6"}));
}

// What a handler does to the handler list while a record is being delivered.
struct DuringDispatchCase {
    const char* name;
    int actor;           // index of the handler that acts (0..2)
    const char* action;  // "self", "later", "earlier", "add"
    // Handlers called while the list is being changed.
    std::vector<std::string> firstPass;
    // Handlers called for the next record, when the change has settled.
    std::vector<std::string> secondPass;
};

class EventPoolDuringDispatch : public ::testing::TestWithParam<DuringDispatchCase> {};

TEST_P(EventPoolDuringDispatch, ChangesTakeEffectSafely) {
    const auto& c = GetParam();
    plat::EventPool pool;
    std::vector<std::string> seen;
    const int id = PingEventArgs::EventId;
    Listener extra{"new", &seen};
    // The three handlers share the key "h", so only the owner's address tells them apart.
    Listener owners[3] = {{"h0", &seen}, {"h1", &seen}, {"h2", &seen}};
    // Identity alone is enough to unsubscribe.
    auto identity = [&](int i) { return plat::EventHandler::Bind(&owners[i], "h", {}); };
    auto handlerOf = [&](int i) {
        // The index is captured by value because the parameter is gone once handlerOf returns; the
        // rest lives as long as the test.
        return plat::EventHandler::Bind(&owners[i], "h", [&, i](void*, plat::GameEventArgs&) {
            seen.push_back(owners[i].name);
            if (i != c.actor) return;
            std::string action = c.action;
            // "self" gives the actor's own index, "later" gives 2, "earlier" gives 0, and "add"
            // gives -1, which skips the removal below.
            int target = action == "self" ? i : action == "later" ? 2 : action == "earlier" ? 0 : -1;
            // The actor can run again in the second pass. In RemovesALaterOne h2 is gone by then,
            // and removing it again would throw, so Check comes first. The add branch is guarded
            // for the same reason: a second subscription would throw too.
            if (target >= 0 && pool.Check(id, identity(target))) pool.Unsubscribe(id, identity(target));
            if (action == "add" && !pool.Check(id, plat::EventHandler::Of(&extra, &Listener::OnOther)))
                pool.Subscribe(id, plat::EventHandler::Of(&extra, &Listener::OnOther));
        });
    };
    for (int i = 0; i < 3; ++i) pool.Subscribe(id, handlerOf(i));
    pool.Fire(nullptr, PingEventArgs::Create(1));
    pool.Update(0, 0);
    EXPECT_EQ(seen, c.firstPass);
    seen.clear();
    pool.Fire(nullptr, PingEventArgs::Create(2));
    pool.Update(0, 0);
    EXPECT_EQ(seen, c.secondPass);
}

// A removed handler that has not had its turn is skipped at once: h0 removes h2, and the first
// pass is h0, h1. Removing one that has already run, or the running one, shows only in the second
// pass. An added handler also waits for the next record, where it comes last.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventPoolDuringDispatch,
    ::testing::Values(
        DuringDispatchCase{"RemovesItself", 1, "self", {"h0", "h1", "h2"}, {"h0", "h2"}},
        DuringDispatchCase{"RemovesALaterOne", 0, "later", {"h0", "h1"}, {"h0", "h1"}},
        DuringDispatchCase{"RemovesAnEarlierOne", 2, "earlier", {"h0", "h1", "h2"}, {"h1", "h2"}},
        DuringDispatchCase{"AddsOne", 0, "add", {"h0", "h1", "h2"}, {"h0", "h1", "h2", "new:other"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventPoolTest, EveryRecordGoesBackToThePoolAfterDelivery) {
    Listener a{"a", &seen};
    pool.Subscribe(PingEventArgs::EventId, Ping(a));
    PingEventArgs* handled = PingEventArgs::Create(7);
    PongEventArgs* unhandled = PongEventArgs::Create();  // nobody listens: dropped
    pool.Fire(nullptr, handled);
    pool.Fire(nullptr, unhandled);
    EXPECT_TRUE(plat::ReferencePool::IsInUse(handled));
    pool.Update(0, 0);
    EXPECT_FALSE(plat::ReferencePool::IsInUse(handled));
    EXPECT_FALSE(plat::ReferencePool::IsInUse(unhandled));
    // The record can still be read after its release because the pool keeps the object; only its
    // content is reset.
    EXPECT_EQ(handled->Value, -1) << "released records are cleared";
    // The next Create reuses a released record.
    EXPECT_EQ(PingEventArgs::Create(8), handled);
    // Create(8) returned this same object, so it is in use again with the value 8. FireNow must
    // release it just as Update does.
    pool.FireNow(nullptr, handled);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:7", "a:8"}));
    EXPECT_FALSE(plat::ReferencePool::IsInUse(handled));
}

TEST_F(EventPoolTest, FireNowDeliversInsideTheCall) {
    Listener a{"a", &seen};
    pool.Subscribe(PingEventArgs::EventId, Ping(a));
    pool.Fire(nullptr, PingEventArgs::Create(1));
    pool.FireNow(nullptr, PingEventArgs::Create(2));
    // The immediate record overtakes the one queued earlier, which stays queued because no Update
    // runs here.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:2"}));
    EXPECT_EQ(pool.QueuedCount(), 1);
    EXPECT_THROW(pool.FireNow(nullptr, nullptr), plat::FrameworkException);
    EXPECT_THROW(pool.Fire(nullptr, nullptr), plat::FrameworkException);
}

// The exception leaves Update, but record 1 is released on the way out and record 2 stays queued.
// The second Update therefore delivers only 2, and the failed record is not tried again.
TEST_F(EventPoolTest, AThrowingHandlerStillReleasesItsRecordAndKeepsTheRestQueued) {
    pool.Subscribe(PingEventArgs::EventId,
                   plat::EventHandler::Bind(this, "boom", [&](void*, plat::GameEventArgs& e) {
                       int v = static_cast<PingEventArgs&>(e).Value;
                       seen.push_back(std::to_string(v));
                       if (v == 1) throw std::runtime_error("handler failed");
                   }));
    PingEventArgs* first = PingEventArgs::Create(1);
    pool.Fire(nullptr, first);
    pool.Fire(nullptr, PingEventArgs::Create(2));
    EXPECT_THROW(pool.Update(0, 0), std::runtime_error);
    EXPECT_FALSE(plat::ReferencePool::IsInUse(first));
    EXPECT_EQ(pool.QueuedCount(), 1);
    pool.Update(0, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2"}));
}

TEST_F(EventPoolTest, FireFromManyThreadsLosesNothing) {
    // A plain int is enough: handlers run inside Update on the test's own thread, after the joins.
    int total = 0;
    pool.Subscribe(PingEventArgs::EventId,
                   plat::EventHandler::Bind(this, "sum", [&](void*, plat::GameEventArgs&) { ++total; }));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            // Each thread both acquires and queues, so the reference pool is used concurrently as
            // well. Four threads with 500 records each give 2000.
            for (int i = 0; i < 500; ++i) pool.Fire(nullptr, PingEventArgs::Create(i));
        });
    for (auto& th : threads) th.join();
    pool.Update(0, 0);
    EXPECT_EQ(total, 2000);
}

TEST_F(EventPoolTest, UnsubscribeOwnerAndShutdownLeaveNothingBehind) {
    Listener a{"a", &seen}, b{"b", &seen};
    pool.Subscribe(PingEventArgs::EventId, Ping(a));
    pool.Subscribe(PongEventArgs::EventId, Ping(a));
    pool.Subscribe(PingEventArgs::EventId, Ping(b));
    // Clears this owner's handlers under both ids in one call, while b's subscription stays.
    pool.UnsubscribeOwner(&a);
    EXPECT_EQ(pool.Count(PingEventArgs::EventId), 1);
    EXPECT_EQ(pool.Count(PongEventArgs::EventId), 0);
    PingEventArgs* waiting = PingEventArgs::Create(3);
    pool.Fire(nullptr, waiting);
    // Shutdown releases the waiting record without delivering it, so seen stays empty, and it
    // drops the remaining handler as well.
    pool.Shutdown();
    EXPECT_FALSE(plat::ReferencePool::IsInUse(waiting));
    EXPECT_EQ(pool.Count(PingEventArgs::EventId), 0);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
