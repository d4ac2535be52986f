/*
 * Packs the table's asset name, an error text and the caller's user data into a pooled event
 * object.
 */
#include "platform/framework/LoadDataTableFailureEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

LoadDataTableFailureEventArgs* LoadDataTableFailureEventArgs::Create(const std::string& dataTableAssetName,
                                                                     const std::string& errorMessage,
                                                                     void* userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->m_dataTableAssetName = dataTableAssetName;
    e->m_errorMessage = errorMessage;
    e->m_userData = userData;
    return e;
}

// Undoes what Create stored; the user data pointer is let go without freeing what it points to.
void LoadDataTableFailureEventArgs::Clear() {
    m_dataTableAssetName.clear();
    m_errorMessage.clear();
    m_userData = nullptr;
}

}  // namespace plat
