#pragma once

// The scene objects of the publisher SDK's game side, kept across scene loads: the SDK facade and the ad
// manager, which starts after it. The analytics component (its local file) sits in the game scene; ad events
// come only from requests made there.
class PublisherSdkObjects {
public:
    static constexpr const char* SdkObjectName = "KestrunSDK";
    static constexpr const char* AdManagerObjectName = "TovikKestrunSDK";

    static void Create();
};
