#pragma once

#include <string>

namespace plat {

// What the desktop publisher SDK answers, read from its configuration text: "name=value" pairs
// separated by ';' (the game hands the text on as one line). Unknown names are logged and ignored, so
// tests can drive every path of the game from the file.
struct DesktopSdkSettings {
    enum class Delivery { Sync, Thread };
    enum class RewardFailure { Load, Play };
    enum class Consent { Granted, Limited, Fail };

    Delivery delivery = Delivery::Sync;  // answers from the calling thread, or from a worker thread
    float answerDelay = 0.0f;            // seconds before each answer message
    bool initSuccess = true;             // the isSuccess of the one start report
    bool attribution = true;             // an attribution message after the start report
    bool loginSuccess = true;            // automatic and typed logins answer success
    bool rewardFill = true;              // a rewarded video is ready
    RewardFailure rewardFailure = RewardFailure::Load;  // how an unserved show is answered
    bool rewardSilent = false;                          // a show is swallowed without any answer
    bool backgroundLoadFail = false;                    // another unit's preload fails while a video plays
    float rewardSeconds = 5.0f;                         // length of the rewarded video
    bool interstitialFill = true;
    float interstitialSkipSeconds = 2.0f;  // the interstitial's skip button appears after this
    Consent consent = Consent::Granted;    // the decision the consent flow answers with
    std::string rewardUnit = "desktop_rv_main";
    std::string interstitialUnit = "desktop_int_main";

    // Applies the pairs of `text` over the current values; answers false when a pair was malformed.
    bool Apply(const std::string& text);
};

}  // namespace plat
