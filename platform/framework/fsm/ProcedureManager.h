#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {

class FsmManager;
class MainLoop;

// The Procedure module: one machine whose states are the game's procedures. The machine itself is
// updated by the Fsm module. Main-thread only.
class ProcedureManager : public FrameworkModule {
public:
    ~ProcedureManager() override;
    int Priority() const override { return ModulePriority::Procedure; }
    void Shutdown() override;

    // Makes the procedure machine from ready procedures (tests) ...
    void InitializeFrom(FsmManager& fsmManager, std::vector<ProcedureOwner::StateEntry> procedures);
    // ... or from full type names registered with the TypeRegistry under ProcedureBase. An unknown name
    // throws FrameworkException naming it, and nothing is made.
    void Initialize(FsmManager& fsmManager, const std::vector<std::string>& typeNames);
    bool IsInitialized() const { return m_fsm != nullptr; }

    template <class T>
    void StartProcedure() {
        RequireFsm().template Start<T>();
    }
    void StartProcedure(const std::string& typeName);
    // Enters the entrance at the end of the frame that is running (or of the next one, between frames),
    // after the components have started.
    void StartProcedureAtEndOfFrame(MainLoop& loop, const std::string& typeName);

    template <class T>
    T* GetProcedure() const {
        return m_fsm ? m_fsm->GetState<T>() : nullptr;
    }
    template <class T>
    bool HasProcedure() const {
        return GetProcedure<T>() != nullptr;
    }
    ProcedureBase* CurrentProcedure() const;
    std::string CurrentProcedureName() const { return m_fsm ? m_fsm->CurrentStateName() : std::string(); }
    float CurrentProcedureTime() const { return m_fsm ? m_fsm->CurrentStateTime() : 0.0f; }
    ProcedureOwner* Owner() const { return m_fsm; }

private:
    ProcedureOwner& RequireFsm() const;

    FsmManager* m_fsmManager = nullptr;
    ProcedureOwner* m_fsm = nullptr;
    MainLoop* m_startLoop = nullptr;
    int m_startHandle = 0;
};

}  // namespace plat
