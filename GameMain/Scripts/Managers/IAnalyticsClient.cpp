#include "GameMain/Scripts/Managers/IAnalyticsClient.h"

const char* IAnalyticsClient::Name(ProgressionStatus status) {
    return status == ProgressionStatus::Start ? "Start" : "Complete";
}

const char* IAnalyticsClient::Name(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* IAnalyticsClient::Name(AdAction action) {
    switch (action) {
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::FailedShow:
            return "FailedShow";
    }
    return "Unknown";
}

const char* IAnalyticsClient::Name(AdType type) {
    return type == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}
