/*
 * Keeps one object pool per name, owns it, and passes updates and release requests on to all of
 * them in name order. Callers get plain references and pointers, which are valid until that pool
 * is destroyed or the manager shuts down.
 */
#include "platform/framework/objectpool/ObjectPoolManager.h"

#include "platform/core/FrameworkException.h"

namespace plat {

void ObjectPoolManager::Update(float elapsed, float realElapsed) {
    for (auto& [name, pool] : m_pools) pool->Update(elapsed, realElapsed);
}

void ObjectPoolManager::Shutdown() {
    // The pools are emptied while all of them still exist; their destructors then call Shutdown
    // again and find nothing left.
    for (auto& [name, pool] : m_pools) pool->Shutdown();
    m_pools.clear();
}

ObjectPool* ObjectPoolManager::GetObjectPool(const std::string& name) const {
    auto it = m_pools.find(name);
    return it == m_pools.end() ? nullptr : it->second.get();
}

std::vector<ObjectPool*> ObjectPoolManager::GetAllObjectPools() const {
    std::vector<ObjectPool*> out;
    for (auto& [name, pool] : m_pools) out.push_back(pool.get());
    return out;
}

ObjectPool& ObjectPoolManager::CreateSingleSpawnObjectPool(const std::string& name, float autoReleaseInterval,
                                                           int capacity, float expireTime, int priority) {
    if (HasObjectPool(name)) throw FrameworkException("Already exist object pool '" + name + "'.");
    auto pool = std::make_unique<ObjectPool>(name, autoReleaseInterval, capacity, expireTime, priority);
    // Taken before the move below. Moving the unique_ptr hands over ownership and leaves the pool
    // at the same address.
    ObjectPool& ref = *pool;
    m_pools.emplace(name, std::move(pool));
    return ref;
}

bool ObjectPoolManager::DestroyObjectPool(const std::string& name) {
    auto it = m_pools.find(name);
    if (it == m_pools.end()) return false;
    it->second->Shutdown();
    m_pools.erase(it);
    return true;
}

void ObjectPoolManager::Release() {
    for (auto& [name, pool] : m_pools) pool->Release();
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (auto& [name, pool] : m_pools) pool->ReleaseAllUnused();
}

}  // namespace plat
