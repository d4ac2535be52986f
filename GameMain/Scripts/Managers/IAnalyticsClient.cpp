/*
 * Turns the interface's enum values into fixed names through overloads picked by argument type.
 * Each returns a string literal, so the pointer stays valid for the whole run.
 */
#include "GameMain/Scripts/Managers/IAnalyticsClient.h"

const char* IAnalyticsClient::Name(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Fail:
            return "Fail";
        // Complete lands here, as does a value outside the enum.
        default:
            return "Complete";
    }
}

const char* IAnalyticsClient::Name(ResourceFlow flow) {
    return flow == ResourceFlow::Source ? "Source" : "Sink";
}

const char* IAnalyticsClient::Name(AdAction action) {
    switch (action) {
        case AdAction::Undefined:
            return "Undefined";
        case AdAction::Clicked:
            return "Clicked";
        case AdAction::Show:
            return "Show";
        case AdAction::Request:
            return "Request";
        case AdAction::Loaded:
            return "Loaded";
        case AdAction::RewardReceived:
            return "RewardReceived";
        case AdAction::FailedShow:
            return "FailedShow";
    }
    // The switch names all seven actions, so only a value outside them gets here.
    return "Unknown";
}

const char* IAnalyticsClient::Name(AdType type) {
    return type == AdType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}
