/*
 * Builds the JSON object of a third-party event in a fixed key order, which ordered_json keeps.
 */
#include "KestrunSDK/bean/CustomEvent.h"

#include "KestrunSDK/base/KestrunSDKBase.h"

namespace KestrunSDKNS {

nlohmann::ordered_json CustomEvent::ToDictionary() const {
    // Starting from object() makes an event with nothing set come out as {} and not null.
    nlohmann::ordered_json d = nlohmann::ordered_json::object();
    if (!KestrunSDKBase::IsBlank(eventName)) d["eventName"] = eventName;
    if (!KestrunSDKBase::IsBlank(eventTag)) d["eventTag"] = eventTag;
    if (!KestrunSDKBase::IsBlank(callbackId)) d["callbackId"] = callbackId;
    // Only absence leaves a map out; one that is present but empty is still written.
    if (partnerParameter) d["partnerParameter"] = *partnerParameter;
    if (callbackParameter) d["callbackParameter"] = *callbackParameter;
    if (revenue) d["revenue"] = *revenue;
    if (logs) d["logs"] = *logs;
    return d;
}

}  // namespace KestrunSDKNS
