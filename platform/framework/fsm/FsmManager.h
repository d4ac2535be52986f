#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/FrameworkException.h"
#include "platform/framework/FrameworkModule.h"
#include "platform/framework/fsm/Fsm.h"

namespace plat {

// The Fsm module: makes state machines by (owner type, name), updates every running one once per frame
// and destroys them at shutdown. Main-thread only.
class FsmManager : public FrameworkModule {
public:
    ~FsmManager() override;
    int Priority() const override { return ModulePriority::Fsm; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(m_fsms.size()); }

    // Throws FrameworkException when a machine of that owner type and name exists.
    template <class T>
    Fsm<T>& CreateFsm(const std::string& name, T* owner, std::vector<typename Fsm<T>::StateEntry> states) {
        if (FindBase(std::type_index(typeid(T)), name))
            throw FrameworkException("Already exist FSM '" + name + "'.");
        auto fsm = std::make_unique<Fsm<T>>(name, owner, std::move(states));
        Fsm<T>& ref = *fsm;
        m_fsms.push_back(std::move(fsm));
        return ref;
    }
    // States given as types: each made by default construction, named after its type.
    template <class T, class... States>
    Fsm<T>& CreateFsm(const std::string& name, T* owner) {
        std::vector<typename Fsm<T>::StateEntry> states;
        (states.push_back(
             {std::type_index(typeid(States)), typeid(States).name(), std::make_unique<States>()}),
         ...);
        return CreateFsm<T>(name, owner, std::move(states));
    }

    template <class T>
    Fsm<T>* GetFsm(const std::string& name = {}) const {
        return static_cast<Fsm<T>*>(FindBase(std::type_index(typeid(T)), name));
    }
    template <class T>
    bool HasFsm(const std::string& name = {}) const {
        return GetFsm<T>(name) != nullptr;
    }
    std::vector<FsmBase*> GetAllFsms() const;

    // Shuts the machine down; it is freed after the current update. False when it is not ours.
    bool DestroyFsm(FsmBase* fsm);
    template <class T>
    bool DestroyFsm(const std::string& name = {}) {
        return DestroyFsm(GetFsm<T>(name));
    }

private:
    FsmBase* FindBase(std::type_index ownerType, const std::string& name) const;
    void Collect();

    std::vector<std::unique_ptr<FsmBase>> m_fsms;
    bool m_updating = false;
};

}  // namespace plat
