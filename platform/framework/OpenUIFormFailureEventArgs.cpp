/*
 * Records a failed attempt to open a form, with the request's own values and the error text, in a
 * pooled event object.
 */
#include "platform/framework/OpenUIFormFailureEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace plat {

OpenUIFormFailureEventArgs* OpenUIFormFailureEventArgs::Create(
    int serialId, const std::string& uIFormAssetName, const std::string& uIGroupName, bool pauseCoveredUIForm,
    const std::string& errorMessage, void* userData) {
    auto* e = ReferencePool::Acquire<OpenUIFormFailureEventArgs>();
    e->SerialId = serialId;
    e->UIFormAssetName = uIFormAssetName;
    e->UIGroupName = uIGroupName;
    e->PauseCoveredUIForm = pauseCoveredUIForm;
    e->ErrorMessage = errorMessage;
    e->UserData = userData;
    return e;
}

// Returns the six fields to the defaults declared in the class, so a reused object shows no
// earlier request.
void OpenUIFormFailureEventArgs::Clear() {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroupName.clear();
    PauseCoveredUIForm = false;
    ErrorMessage.clear();
    UserData = nullptr;
}

}  // namespace plat
