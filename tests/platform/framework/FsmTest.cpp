/*
 * Exercises the state machine and the procedures built on it by recording each hook call as text
 * and comparing the whole sequence. States are created with the machine and initialised at once,
 * but none is entered before Start. From then on the manager's Update drives the current state,
 * which may change to another from within its own update. Door machines write to the log in their
 * owner, while procedures are made from registered names and write to a global list that its test
 * clears first. Owners are declared before the manager so that they are still alive when it ends
 * the machines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/fsm/FsmManager.h"
#include "platform/framework/fsm/ProcedureManager.h"

namespace {

struct Door {
    std::vector<std::string> log;
};

// One body for all door states; the tag is the letter that starts each log entry. A leave caused
// by the end of the machine is written as ".leave!" to set it apart from a change of state.
template <char Tag>
struct Logged : plat::FsmState<Door> {
    void OnInit(plat::Fsm<Door>& f) override { f.Owner().log.push_back(std::string(1, Tag) + ".init"); }
    void OnEnter(plat::Fsm<Door>& f) override { f.Owner().log.push_back(std::string(1, Tag) + ".enter"); }
    void OnLeave(plat::Fsm<Door>& f, bool shutdown) override {
        f.Owner().log.push_back(std::string(1, Tag) + (shutdown ? ".leave!" : ".leave"));
    }
    void OnDestroy(plat::Fsm<Door>& f) override { f.Owner().log.push_back(std::string(1, Tag) + ".destroy"); }
};

// Declared early because Open names it as the target of its change.
struct Closed;
struct Open : Logged<'o'> {
    void OnUpdate(plat::Fsm<Door>& f, float elapsed, float real) override {
        // Tenths of a second as whole numbers, so 0.1 and 0.2 appear as "1/2" and the log needs no
        // float comparison.
        f.Owner().log.push_back("o.update " + std::to_string(static_cast<int>(elapsed * 10)) + "/" +
                                std::to_string(static_cast<int>(real * 10)));
        // With steps of 0.1 the time in the state reads about 0.1, 0.2 and 0.3, so the third
        // update makes the change. The limit lies between two steps, which keeps rounding from
        // mattering.
        if (f.CurrentStateTime() >= 0.25f) ChangeState<Closed>(f);
    }
};
struct Closed : Logged<'c'> {};

TEST(Fsm, HooksRunInOrderAndChangeStateLeavesAndEntersInsideTheCall) {
    Door door;  // owners outlive their machines
    plat::FsmManager fsms;
    auto& fsm = fsms.CreateFsm<Door, Open, Closed>("front", &door);
    EXPECT_EQ(door.log, (std::vector<std::string>{"o.init", "c.init"}));
    EXPECT_FALSE(fsm.IsRunning());
    fsm.Start<Open>();
    door.log.clear();
    fsms.Update(0.1f, 0.2f);
    fsms.Update(0.1f, 0.2f);
    EXPECT_EQ(door.log, (std::vector<std::string>{"o.update 1/2", "o.update 1/2"}));
    door.log.clear();
    fsms.Update(0.1f, 0.2f);  // 0.3 s in Open: it changes inside its own update
    EXPECT_EQ(door.log, (std::vector<std::string>{"o.update 1/2", "o.leave", "c.enter"}));
    EXPECT_NE(fsm.GetState<Closed>(), nullptr);
    EXPECT_EQ(fsm.CurrentState(), fsm.GetState<Closed>());
    // The time counts from entering the current state, so the 0.3 spent in Open is not carried
    // over.
    EXPECT_FLOAT_EQ(fsm.CurrentStateTime(), 0.0f);
    door.log.clear();
    fsms.DestroyFsm<Door>("front");
    // Only the current state is left, with the shutdown flag set; then each state is destroyed in
    // the order of the type list, including Open, which is no longer active.
    EXPECT_EQ(door.log, (std::vector<std::string>{"c.leave!", "o.destroy", "c.destroy"}));
    EXPECT_FALSE(fsms.HasFsm<Door>("front"));
}

struct Window {};
struct Shut : plat::FsmState<Window> {};

TEST(Fsm, MisuseIsAProgrammingError) {
    Door door;  // owners outlive their machines
    Window w;
    plat::FsmManager fsms;
    // The machine is given Open only, which is why starting Closed below must fail.
    auto& fsm = fsms.CreateFsm<Door, Open>("a", &door);
    EXPECT_THROW((fsms.CreateFsm<Door, Open>("a", &door)), plat::FrameworkException);
    EXPECT_THROW(fsm.ChangeState<Open>(), plat::FrameworkException) << "not started";
    EXPECT_THROW(fsm.Start<Closed>(), plat::FrameworkException) << "no such state";
    fsm.Start<Open>();
    EXPECT_THROW(fsm.Start<Open>(), plat::FrameworkException) << "already running";
    EXPECT_THROW((fsms.CreateFsm<Door, Open, Open>("b", &door)), plat::FrameworkException)
        << "duplicate state";
    EXPECT_THROW((fsms.CreateFsm<Door, Open>("c", nullptr)), plat::FrameworkException);
    // Same name, another owner type is another machine.
    EXPECT_NO_THROW((fsms.CreateFsm<Window, Shut>("a", &w)));
    // Machines are keyed by owner type and name, so both called "a" count. The refused ones, "b"
    // and "c", leave nothing behind.
    EXPECT_EQ(fsms.Count(), 2);
}

TEST(Fsm, NamedIntegersCanBeSetReadTestedAndRemoved) {
    Door door;  // owners outlive their machines
    plat::FsmManager fsms;
    auto& fsm = fsms.CreateFsm<Door, Open>("", &door);
    EXPECT_FALSE(fsm.HasData("NextSceneId"));
    // A missing name reads as 0, so HasData is needed to tell it from a stored 0.
    EXPECT_EQ(fsm.GetData("NextSceneId"), 0);
    fsm.SetData("NextSceneId", 2);
    fsm.SetData("UpdateResourceCount", -7);
    EXPECT_TRUE(fsm.HasData("NextSceneId"));
    EXPECT_EQ(fsm.GetData("NextSceneId"), 2);
    EXPECT_EQ(fsm.GetData("UpdateResourceCount"), -7);
    fsm.SetData("NextSceneId", 3);
    EXPECT_EQ(fsm.GetData("NextSceneId"), 3);
    EXPECT_TRUE(fsm.RemoveData("NextSceneId"));
    // The result tells whether there was something to remove; a second removal is harmless and
    // gives false.
    EXPECT_FALSE(fsm.RemoveData("NextSceneId"));
    EXPECT_FALSE(fsm.HasData("NextSceneId"));
}

// Procedures made by name, as the launcher scene lists them.
std::vector<std::string> g_procLog;
struct TestProcedureB;
struct TestProcedureA : plat::ProcedureBase {
    int inits = 0;
    void OnInit(plat::ProcedureOwner&) override {
        ++inits;
        g_procLog.push_back("A.init");
    }
    void OnEnter(plat::ProcedureOwner& owner) override {
        // Records the frame number so that the test can prove in which frame the procedure was
        // entered.
        g_procLog.push_back("A.enter@" + std::to_string(plat::MainLoop::Current()->Time().frameCount));
        // Left in the machine's data for B, which reads it on entry. Data has to outlast the
        // change of state for this to work.
        owner.SetData("NextSceneId", 2);
    }
    void OnUpdate(plat::ProcedureOwner& owner, float, float) override {
        g_procLog.push_back("A.update");
        // Leaves A and enters B before it returns, so both entries follow "A.update" directly.
        ChangeState<TestProcedureB>(owner);
    }
    void OnLeave(plat::ProcedureOwner&, bool shutdown) override {
        g_procLog.push_back(shutdown ? "A.leave!" : "A.leave");
    }
};
struct TestProcedureB : plat::ProcedureBase {
    void OnEnter(plat::ProcedureOwner& owner) override {
        g_procLog.push_back("B.enter " + std::to_string(owner.GetData("NextSceneId")));
        owner.RemoveData("NextSceneId");
    }
    void OnLeave(plat::ProcedureOwner&, bool shutdown) override {
        g_procLog.push_back(shutdown ? "B.leave!" : "B.leave");
    }
    void OnDestroy(plat::ProcedureOwner&) override { g_procLog.push_back("B.destroy"); }
};
// Ties the names that Initialize receives to the classes; a name without such a registration makes
// it throw.
const plat::TypeRegistration<TestProcedureA, plat::ProcedureBase> s_a("Test.ProcedureA");
const plat::TypeRegistration<TestProcedureB, plat::ProcedureBase> s_b("Test.ProcedureB");

TEST(Procedure, MadeByNameEnteredAtTheEndOfTheFirstFrameAndChangedByTheFsmModule) {
    g_procLog.clear();
    plat::MainLoop loop;
    plat::ModuleRegistry registry;
    registry.Attach(loop);
    auto& procedures = registry.Get<plat::ProcedureManager>();
    procedures.Initialize(registry.Get<plat::FsmManager>(), {"Test.ProcedureA", "Test.ProcedureB"});
    // Marks where rendering falls in each frame, so the log shows what ran before and after it.
    loop.AddPhaseHandler(plat::FramePhase::Render, "draw",
                         [](const plat::FrameTime&) { g_procLog.push_back("render"); });
    procedures.StartProcedureAtEndOfFrame(loop, "Test.ProcedureA");
    EXPECT_EQ(procedures.CurrentProcedure(), nullptr);
    loop.Step();
    EXPECT_EQ(procedures.CurrentProcedureName(), "Test.ProcedureA");
    loop.Step();
    EXPECT_EQ(procedures.CurrentProcedureName(), "Test.ProcedureB");
    EXPECT_TRUE(procedures.HasProcedure<TestProcedureB>());
    EXPECT_EQ(procedures.GetProcedure<TestProcedureA>()->inits, 1);
    EXPECT_FALSE(procedures.Owner()->HasData("NextSceneId")) << "the reader removes a single-use value";
    registry.Shutdown();
    // Frame 0 renders first and enters A at its end. In the second frame the update changes A to B
    // before rendering, and B reads the 2 that A stored. Shutdown leaves only B, the current one.
    // A's destruction leaves no entry because A does not log it.
    EXPECT_EQ(g_procLog, (std::vector<std::string>{"A.init", "render", "A.enter@0", "A.update", "A.leave",
                                                   "B.enter 2", "render", "B.leave!", "B.destroy"}));
}

TEST(Procedure, AnUnknownProcedureNameFailsNamingIt) {
    plat::FsmManager fsms;
    plat::ProcedureManager procedures;
    // Caught by hand because the message has to be examined: it must contain the missing name.
    try {
        procedures.Initialize(fsms, {"Test.ProcedureA", "Varnel.ProcedureMissing"});
        FAIL() << "expected a failure";
    } catch (const plat::FrameworkException& e) {
        EXPECT_NE(std::string(e.what()).find("Varnel.ProcedureMissing"), std::string::npos);
    }
    // The known first name does not lead to a half-built result: the manager stays uninitialised
    // and no machine is created.
    EXPECT_FALSE(procedures.IsInitialized());
    EXPECT_EQ(fsms.Count(), 0);
}

}  // namespace
