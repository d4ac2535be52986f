#pragma once

#include <string>

// The analytics service client as the game uses it: initialise, then progression, resource, design and ad
// events. Sinks implement it (a file of JSON lines, or nothing).
class IAnalyticsClient {
public:
    enum class ProgressionStatus { Start, Complete, Fail };
    enum class ResourceFlow { Source = 1, Sink = 2 };
    enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
    enum class AdType { RewardedVideo, Interstitial };
    // The no-ad reasons of a failed ad: the caller's own (Undefined) and the SDK's (Unknown).
    static constexpr const char* NoAdUndefined = "Undefined";
    static constexpr const char* NoAdUnknown = "Unknown";

    virtual ~IAnalyticsClient() = default;

    virtual void Initialize() = 0;
    // The client's own listening for the ad mediation's impression-level revenue reports.
    virtual void ListenForAdRevenue() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                  const std::string& level2, const std::string& level3) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
    virtual void DesignEvent(const std::string& eventName, float value) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& network,
                         const std::string& placement, const std::string& error) = 0;

    static const char* Name(ProgressionStatus status);
    static const char* Name(ResourceFlow flow);
    static const char* Name(AdAction action);
    static const char* Name(AdType type);
};
