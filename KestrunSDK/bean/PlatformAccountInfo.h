/*
 * Describes one entry of the loginInfo list in UserInfoResult.
 */
#pragma once

#include <string>

namespace KestrunSDKNS {

// One platform login linked to the account.
struct PlatformAccountInfo {
    std::string platform;
    // Starts as false, so an entry counts as linked only when the answer says so.
    bool hasLinked = false;
    std::string uniqeId;
    std::string iconUrl;
    std::string nickName;

    template <class V>
    void JsonFields(V& v) {
        v("platform", platform);
        v("hasLinked", hasLinked);
        v("uniqeId", uniqeId);
        v("iconUrl", iconUrl);
        v("nickName", nickName);
    }
};

}  // namespace KestrunSDKNS
