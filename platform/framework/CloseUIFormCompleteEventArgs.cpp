/*
 * Fills a pooled event with the details of a closed form. Create sets each of the four fields, so
 * nothing from an earlier use remains.
 */
#include "platform/framework/CloseUIFormCompleteEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

CloseUIFormCompleteEventArgs* CloseUIFormCompleteEventArgs::Create(int serialId,
                                                                   const std::string& uIFormAssetName,
                                                                   UIGroup* group, void* userData) {
    auto* e = ReferencePool::Acquire<CloseUIFormCompleteEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = uIFormAssetName;
    e->Group = group;
    e->UserData = userData;
    return e;
}

// Group and UserData are only forgotten, not deleted; the event does not own them.
void CloseUIFormCompleteEventArgs::Clear() {
    SerialId = 0;
    UIFormAssetName.clear();
    Group = nullptr;
    UserData = nullptr;
}

}  // namespace plat
