/*
 * Holds the revenue and source details nested in an ad message, filled through JsonFields and read
 * through getters.
 */
#pragma once

#include <map>
#include <string>

namespace KestrunSDKNS {

// What the SDK says about the ad that played.
struct CallbackInfo {
    double revenue = 0.0;
    std::string network;
    std::string placementId;
    std::string adsourceId;

    double GetRevenue() const { return revenue; }
    // Returns the network field by reference, so the result is valid only as long as this object
    // lives.
    const std::string& GetNetworkFirmId() const { return network; }
    const std::string& GetNetworkPlacement() const { return placementId; }
    const std::string& GetAdSourceId() const { return adsourceId; }
    // Has no field behind it: the map is empty for every ad.
    std::map<std::string, std::string> GetAdditionInfo() const { return {}; }

    template <class V>
    void JsonFields(V& v) {
        v("revenue", revenue);
        v("network", network);
        v("placementId", placementId);
        v("adsourceId", adsourceId);
    }
};

}  // namespace KestrunSDKNS
