/*
 * Builds the pooled event that reports a loaded data table and how long it took.
 */
#include "platform/framework/LoadDataTableSuccessEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

LoadDataTableSuccessEventArgs* LoadDataTableSuccessEventArgs::Create(const std::string& dataTableAssetName,
                                                                     float duration, void* userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->m_dataTableAssetName = dataTableAssetName;
    e->m_duration = duration;
    e->m_userData = userData;
    return e;
}

// Empties the three fields Create sets, so no stale user data pointer stays in an idle object.
void LoadDataTableSuccessEventArgs::Clear() {
    m_dataTableAssetName.clear();
    m_duration = 0;
    m_userData = nullptr;
}

}  // namespace plat
