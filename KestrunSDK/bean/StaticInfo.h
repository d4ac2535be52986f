/*
 * Converts the device and session description to and from JSON, using the key list in JsonFields
 * for both directions. GetStaticInfo of the bridge returns it by value.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/JsonFields.h"

namespace KestrunSDKNS {

// The device and session as the SDK sees them (answer of "getStaticInfo").
struct StaticInfo {
    std::string gameName, pn, appVersion, deviceid, platform, idfa, uid, sessionId, idfv, android_id, band, model,
        deviceName, systemVersion, network;
    // Both flags start at -1, so one that was never filled differs from a reported 0.
    std::int32_t isVpn = -1;
    std::int32_t isProxy = -1;

    // Fills a default object, so texts the reader does not set stay empty.
    static StaticInfo fromJson(const std::string& str) {
        StaticInfo r;
        plat::JsonRead(str, r, "StaticInfo");
        return r;
    }
    std::string toJson() const { return plat::JsonWrite(*this); }

    // A new field must be added here too, or neither fromJson nor toJson will carry it.
    template <class V>
    void JsonFields(V& v) {
        v("gameName", gameName);
        v("pn", pn);
        v("appVersion", appVersion);
        v("deviceid", deviceid);
        v("platform", platform);
        v("idfa", idfa);
        v("uid", uid);
        v("sessionId", sessionId);
        v("idfv", idfv);
        v("android_id", android_id);
        v("band", band);
        v("model", model);
        v("deviceName", deviceName);
        v("systemVersion", systemVersion);
        v("network", network);
        v("isVpn", isVpn);
        v("isProxy", isProxy);
    }
};

}  // namespace KestrunSDKNS
