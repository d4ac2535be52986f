/*
 * Drives a task manager by hand, one Update at a time, to pin down the order tasks run in, when
 * they leave and how they end. GenerateTask takes records from a pool and the manager gives them
 * back, so a task's Clear has to wipe what its last user left. A task that completes in its own
 * update is still counted until the next one, which is why several tests update once more before
 * they look at Count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework-additions/task/ConditionalTask.h"
#include "framework-additions/task/TaskManager.h"
#include "platform/core/FrameworkException.h"
#include "platform/framework/ModuleRegistry.h"

namespace {

// Shared by the counting tasks of a test; the fixture empties it before each test, so entries of
// an earlier one can not slip into a comparison.
std::vector<std::string> g_taskLog;

// Writes one "priority#serial" entry per update and completes in its second, so the log shows the
// order and the count shows when it leaves.
struct CountingTask : Varnel::TaskBase {
    int updates = 0;
    void Clear() override {
        TaskBase::Clear();
        updates = 0;
    }
    void OnUpdate(float, float) override {
        g_taskLog.push_back(std::to_string(Priority()) + "#" + std::to_string(SerialId()));
        if (++updates == 2) OnComplete("done");
    }
};

// Finishes inside its start.
struct InstantTask : Varnel::TaskBase {
    void OnStart() override { OnComplete("at once"); }
};

class TaskManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_taskLog.clear(); }
    Varnel::TaskManager tasks;
};

TEST_F(TaskManagerTest, IsMadeByTheRegistryUnderItsInterface) {
    // The test names only the interface; the pointer form of the cast gives null, not an
    // exception, if the registry made some other type.
    plat::ModuleRegistry registry;
    auto& manager = registry.Get<Varnel::ITaskManager>();
    EXPECT_NE(dynamic_cast<Varnel::TaskManager*>(&manager), nullptr);
}

TEST_F(TaskManagerTest, HigherPrioritiesRunFirstAndEqualOnesInCreationOrder) {
    tasks.GenerateTask<CountingTask>(0);
    tasks.GenerateTask<CountingTask>(5);
    tasks.GenerateTask<CountingTask>(5);
    tasks.GenerateTask<CountingTask>(1);
    EXPECT_EQ(tasks.Count(), 4);
    tasks.Update(0.1f, 0.1f);
    // The serials 1 to 4 follow the order of creation, with priorities 0, 5, 5 and 1. The two
    // fives come first, 2 before 3, then 4 with priority 1 and last 1 with priority 0.
    EXPECT_EQ(g_taskLog, (std::vector<std::string>{"5#2", "5#3", "1#4", "0#1"}));
    tasks.Update(0.1f, 0.1f);  // each completes at its second update
    EXPECT_EQ(tasks.Count(), 4) << "finished tasks leave at the next update";
    tasks.Update(0.1f, 0.1f);
    EXPECT_EQ(tasks.Count(), 0);
}

TEST_F(TaskManagerTest, ATaskThatFinishesInItsStartIsRemovedInTheSameUpdate) {
    tasks.GenerateTask<InstantTask>();
    tasks.Update(0, 0);
    EXPECT_EQ(tasks.Count(), 0);
}

TEST_F(TaskManagerTest, CancellingWorksOnlyOnWaitingOrRunningTasks) {
    auto* running = tasks.GenerateTask<CountingTask>();
    auto* waiting = tasks.GenerateTask<CountingTask>();
    // Copied while the task is live, so that the later check needs no pointer to a record that may
    // be back in the pool.
    int runningId = running->SerialId();
    EXPECT_TRUE(tasks.CancelTask(waiting, "stop"));
    // The record can still be read here because no update has run since the cancel.
    EXPECT_EQ(waiting->Status(), Varnel::TaskStatus::Canceled);
    EXPECT_FALSE(tasks.CancelTask(waiting->SerialId())) << "already cancelled";
    EXPECT_FALSE(tasks.CancelTask(999)) << "no such task";
    EXPECT_THROW(tasks.CancelTask(nullptr), plat::FrameworkException);
    tasks.Update(0, 0);
    tasks.Update(0, 0);  // the counting task completes here
    EXPECT_FALSE(tasks.CancelTask(runningId)) << "completed";
    tasks.Update(0, 0);
    EXPECT_EQ(tasks.Count(), 0);
}

TEST_F(TaskManagerTest, ShutdownCancelsEveryTaskAndGivesThemBack) {
    // The pool's count is shared by the whole process, so the test compares it with its earlier
    // value and not with zero.
    std::size_t before = plat::ReferencePool::UsingCount<Varnel::ConditionalTask>();
    auto* t = tasks.GenerateTask<Varnel::ConditionalTask>();
    // The dash means that the cancel action has not run; the reason Shutdown passes replaces it.
    std::string cancelled = "-";
    t->SetCondition([](Varnel::ConditionalTask&) { return false; });
    t->SetCompleteAction([](Varnel::ConditionalTask&, const std::string&) {});
    t->SetCancelAction([&](Varnel::ConditionalTask&, const std::string& reason) { cancelled = reason; });
    tasks.Shutdown();
    EXPECT_EQ(cancelled, "");
    EXPECT_EQ(tasks.Count(), 0);
    EXPECT_EQ(plat::ReferencePool::UsingCount<Varnel::ConditionalTask>(), before);
}

// One row of the table: which of the three callbacks are set, what the condition answers, and how
// the task must end.
struct ConditionalCase {
    const char* name;
    bool withCondition, withComplete, withFailure;
    bool conditionHolds;
    std::string expectedOutcome;  // "complete:<reason>" or "failure:<reason>" or "" (none)
};

class ConditionalTaskCases : public ::testing::TestWithParam<ConditionalCase> {};

TEST_P(ConditionalTaskCases, EndsAsItsConditionAndActionsSay) {
    const auto& c = GetParam();
    Varnel::TaskManager tasks;
    std::string outcome;
    auto* t = tasks.GenerateTask<Varnel::ConditionalTask>();
    if (c.withCondition) t->SetCondition([&](Varnel::ConditionalTask&) { return c.conditionHolds; });
    if (c.withComplete)
        t->SetCompleteAction(
            [&](Varnel::ConditionalTask&, const std::string& r) { outcome = "complete:" + r; });
    if (c.withFailure)
        t->SetFailureAction(
            [&](Varnel::ConditionalTask&, const std::string& r) { outcome = "failure:" + r; });
    tasks.Update(0, 0);
    EXPECT_EQ(outcome, c.expectedOutcome);
    tasks.Update(0, 0);
    // Only NotYet expects 1: it has a condition and a complete action, and the condition answers
    // false, so the task goes on waiting. The other rows complete or fail and are gone by the
    // second update.
    EXPECT_EQ(tasks.Count(), c.conditionHolds || !c.withCondition || !c.withComplete ? 0 : 1);
    // A waiting task's callbacks refer to outcome, which is destroyed before the manager, so the
    // tasks are ended while it still exists.
    tasks.Shutdown();
}

// A missing condition or complete action is a failure even where conditionHolds is true. The last
// row fails too, but has no action to report it, so its outcome stays empty and only the count
// shows that the task left.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConditionalTaskCases,
    ::testing::Values(
        ConditionalCase{"Reached", true, true, true, true, "complete:Conditional reach"},
        ConditionalCase{"NotYet", true, true, true, false, ""},
        ConditionalCase{"NoCondition", false, true, true, true, "failure:Condition is invalid."},
        ConditionalCase{"NoCompleteAction", true, false, true, true, "failure:Complete action is invalid."},
        ConditionalCase{"NoFailureActionStillFails", false, true, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskManagerTest, APooledConditionalTaskForgetsItsLastUsersConditionAndActions) {
    int oldActionCalls = 0;
    auto* first = tasks.GenerateTask<Varnel::ConditionalTask>();
    first->SetCondition([](Varnel::ConditionalTask&) { return true; });
    first->SetCompleteAction([&](Varnel::ConditionalTask&, const std::string&) { ++oldActionCalls; });
    first->SetFailureAction([&](Varnel::ConditionalTask&, const std::string&) { ++oldActionCalls; });
    tasks.Update(0, 0);  // completes
    tasks.Update(0, 0);  // leaves and goes back to the pool
    EXPECT_EQ(oldActionCalls, 1);
    // The next user gets the same record and sets only a failure action: it must fail for want of a
    // condition, and the previous user's actions must not run.
    auto* second = tasks.GenerateTask<Varnel::ConditionalTask>();
    // Without the same record coming back, the checks below would prove nothing about leftovers
    // from its first use.
    EXPECT_EQ(second, first);
    std::string failure;
    second->SetFailureAction([&](Varnel::ConditionalTask&, const std::string& r) { failure = r; });
    tasks.Update(0, 0);
    EXPECT_EQ(failure, "Condition is invalid.");
    EXPECT_EQ(oldActionCalls, 1);
    // One update is enough here, as a task that fails for want of a condition leaves in the same
    // update.
    EXPECT_EQ(tasks.Count(), 0);
}

}  // namespace
