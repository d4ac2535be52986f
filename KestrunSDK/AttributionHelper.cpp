/*
 * Brings an attribution and its listener together, whichever comes first. Both setters end in
 * CallOnce, which delivers only when both are present and nothing has been delivered yet.
 */
#include "KestrunSDK/AttributionHelper.h"

#include "KestrunSDK/base/KestrunSDKBase.h"
#include "platform/framework/setting/PlayerPrefs.h"

namespace KestrunSDKNS {

AttributionHelper& AttributionHelper::GetInstance() {
    static AttributionHelper helper;
    return helper;
}

void AttributionHelper::SetAttributionInfo(const AttributionInfo& value) {
    info = value;
    CallOnce();
}

void AttributionHelper::SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener) {
    attributionInfoDelegate = std::move(listener);
    CallOnce();
}

void AttributionHelper::CallOnce() {
    if (!info || !attributionInfoDelegate || hasCall) return;
    // Set before the call, so a listener that calls a setter from inside does not trigger a second
    // delivery.
    hasCall = true;
    attributionInfoDelegate(*info);
}

const std::optional<AttributionInfo>& AttributionHelper::GetAttributionInfo() {
    if (!info) {
        const std::string stored = plat::PlayerPrefs::GetString(PrefsKey);
        // Loading the stored value does not notify the listener; that waits for the next CallOnce.
        if (!KestrunSDKBase::IsBlank(stored)) info = AttributionInfo::FromJson(stored);
    }
    return info;
}

void AttributionHelper::ResetForTests() {
    info.reset();
    attributionInfoDelegate = nullptr;
    hasCall = false;
}

}  // namespace KestrunSDKNS
