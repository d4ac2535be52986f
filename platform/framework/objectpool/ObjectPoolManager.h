#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/objectpool/ObjectPool.h"

namespace plat {

// The framework's object-pool module: named pools, updated every frame for their auto-release.
class ObjectPoolManager : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::ObjectPool; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    int Count() const { return static_cast<int>(m_pools.size()); }
    bool HasObjectPool(const std::string& name) const { return m_pools.count(name) != 0; }
    ObjectPool* GetObjectPool(const std::string& name) const;
    std::vector<ObjectPool*> GetAllObjectPools() const;
    // A second pool of one name is a programming error.
    ObjectPool& CreateSingleSpawnObjectPool(const std::string& name, float autoReleaseInterval, int capacity,
                                            float expireTime, int priority);
    bool DestroyObjectPool(const std::string& name);
    void Release();
    void ReleaseAllUnused();

private:
    std::map<std::string, std::unique_ptr<ObjectPool>> m_pools;
};

}  // namespace plat
