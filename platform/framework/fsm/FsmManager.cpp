/*
 * Keeps the machines in creation order, updates them in that order and shuts them down in reverse.
 * A machine goes in two steps: its Shutdown marks it destroyed, which hides it from FindBase and
 * GetAllFsms and frees its name for reuse, and Collect then deletes it.
 */
#include "platform/framework/fsm/FsmManager.h"

#include <algorithm>

namespace plat {

FsmManager::~FsmManager() {
    Shutdown();
}

FsmBase* FsmManager::FindBase(std::type_index ownerType, const std::string& name) const {
    for (auto& fsm : m_fsms)
        if (!fsm->IsDestroyed() && fsm->OwnerType() == ownerType && fsm->Name() == name) return fsm.get();
    return nullptr;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
    std::vector<FsmBase*> all;
    for (auto& fsm : m_fsms)
        if (!fsm->IsDestroyed()) all.push_back(fsm.get());
    return all;
}

void FsmManager::Update(float elapsed, float realElapsed) {
    // Machines made during this pass start updating next frame; destroyed ones are skipped and freed after.
    std::vector<FsmBase*> now = GetAllFsms();
    m_updating = true;
    for (FsmBase* fsm : now)
        if (!fsm->IsDestroyed()) fsm->Update(elapsed, realElapsed);
    m_updating = false;
    Collect();
}

bool FsmManager::DestroyFsm(FsmBase* fsm) {
    if (!fsm) return false;
    // The address is matched first, so fsm is dereferenced only when it is in the list.
    auto it = std::find_if(m_fsms.begin(), m_fsms.end(), [&](const auto& f) { return f.get() == fsm; });
    if (it == m_fsms.end() || fsm->IsDestroyed()) return false;
    fsm->Shutdown();
    // Deletion waits while Update runs, since its snapshot holds raw pointers and a machine may
    // destroy itself from its own OnUpdate.
    if (!m_updating) Collect();
    return true;
}

void FsmManager::Collect() {
    m_fsms.erase(std::remove_if(m_fsms.begin(), m_fsms.end(), [](const auto& f) { return f->IsDestroyed(); }),
                 m_fsms.end());
}

void FsmManager::Shutdown() {
    for (auto it = m_fsms.rbegin(); it != m_fsms.rend(); ++it) (*it)->Shutdown();
    m_fsms.clear();
}

}  // namespace plat
