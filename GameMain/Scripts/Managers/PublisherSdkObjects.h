#pragma once

// The scene objects of the publisher SDK's game side, kept across scene loads: the SDK facade, the
// analytics component (writing to its local file) and the ad manager, which starts after both.
class PublisherSdkObjects {
public:
    static constexpr const char* SdkObjectName = "KestrunSDK";
    static constexpr const char* AnalyticsObjectName = "GameAnalytics";
    static constexpr const char* AdManagerObjectName = "TovikKestrunSDK";

    static void Create();
};
