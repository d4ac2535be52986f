/*
 * Builds one machine out of procedures, registers it with the FsmManager under the empty name and
 * forwards starts and queries to it. Initialize turns type names into state entries and hands them
 * to InitializeFrom, which must have run before a procedure can be started. The FsmManager owns
 * the machine; m_fsm is a borrowed pointer to it.
 */
#include "platform/framework/fsm/ProcedureManager.h"

#include <climits>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/fsm/FsmManager.h"

namespace plat {

ProcedureManager::~ProcedureManager() {
    Shutdown();
}

void ProcedureManager::InitializeFrom(FsmManager& fsmManager,
                                      std::vector<ProcedureOwner::StateEntry> procedures) {
    if (m_fsm) throw FrameworkException("Procedure manager is already initialized.");
    m_fsmManager = &fsmManager;
    // The OnInit hooks run inside CreateFsm, before m_fsm is set, so during them IsInitialized is
    // still false and the machine is reached through the hook's argument.
    m_fsm = &fsmManager.CreateFsm<ProcedureManager>("", this, std::move(procedures));
}

void ProcedureManager::Initialize(FsmManager& fsmManager, const std::vector<std::string>& typeNames) {
    std::vector<ProcedureOwner::StateEntry> procedures;
    for (const std::string& name : typeNames) {
        std::unique_ptr<ProcedureBase> made = TypeRegistry::TryCreate<ProcedureBase>(name);
        if (!made) {
            Log::Error("Can not find procedure type '{}'.", name);
            throw FrameworkException("Can not find procedure type '" + name + "'.");
        }
        // typeid on a reference to a polymorphic object gives the class actually created, not
        // ProcedureBase, and that is the key the template forms of StartProcedure and GetProcedure
        // look up.
        const ProcedureBase& procedure = *made;
        std::type_index type(typeid(procedure));
        procedures.push_back({type, name, std::unique_ptr<FsmState<ProcedureManager>>(made.release())});
    }
    InitializeFrom(fsmManager, std::move(procedures));
}

ProcedureOwner& ProcedureManager::RequireFsm() const {
    if (!m_fsm) throw FrameworkException("You must initialize procedure first.");
    return *m_fsm;
}

void ProcedureManager::StartProcedure(const std::string& typeName) {
    RequireFsm().Start(typeName);
}

void ProcedureManager::StartProcedureAtEndOfFrame(MainLoop& loop, const std::string& typeName) {
    RequireFsm();
    if (m_startLoop) throw FrameworkException("The entrance procedure is already scheduled.");
    // The callback reads the loop and the handle from members, because the handle is known only
    // once AddPhaseHandler returns. A non-null m_startLoop also marks the start as pending.
    m_startLoop = &loop;
    m_startHandle = loop.AddPhaseHandler(
        FramePhase::Render, "entrance procedure",
        [this, typeName](const FrameTime&) {
            m_startLoop->RemovePhaseHandler(m_startHandle);
            m_startLoop = nullptr;
            Log::Info("Enter procedure '{}'.", typeName);
            StartProcedure(typeName);
        },
        INT_MAX - 1);
}

ProcedureBase* ProcedureManager::CurrentProcedure() const {
    // The cast relies on each state deriving from ProcedureBase, which callers of InitializeFrom
    // must ensure.
    return m_fsm ? static_cast<ProcedureBase*>(m_fsm->CurrentState()) : nullptr;
}

void ProcedureManager::Shutdown() {
    if (m_startLoop && MainLoop::Current() == m_startLoop) m_startLoop->RemovePhaseHandler(m_startHandle);
    m_startLoop = nullptr;
    // The Fsm module may have shut our machine down already (it shuts down first).
    if (m_fsmManager && m_fsm && m_fsmManager->GetFsm<ProcedureManager>() == m_fsm)
        m_fsmManager->DestroyFsm(m_fsm);
    m_fsm = nullptr;
    m_fsmManager = nullptr;
}

}  // namespace plat
