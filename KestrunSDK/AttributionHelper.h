#pragma once

#include <functional>
#include <optional>

#include "KestrunSDK/bean/AttributionInfo.h"

namespace KestrunSDKNS {

// Keeps the install attribution and hands it to the one listener, once per run.
class AttributionHelper {
public:
    static constexpr const char* PrefsKey = "kestrun_plexa_attr_on";

    static AttributionHelper& GetInstance();

    void SetAttributionInfo(const AttributionInfo& value);
    void SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener);
    void CallOnce();
    // The attribution in memory, else the one stored by an earlier run (loaded into memory).
    const std::optional<AttributionInfo>& GetAttributionInfo();

    std::optional<AttributionInfo> info;
    std::function<void(const AttributionInfo&)> attributionInfoDelegate;
    bool hasCall = false;

    // Tests: a fresh run.
    void ResetForTests();
};

}  // namespace KestrunSDKNS
