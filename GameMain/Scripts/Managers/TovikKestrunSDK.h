#pragma once

#include <functional>
#include <string>

// The ad manager, as far as the profile needs it. Until the publisher SDK's bridge is built this
// stand-in has no ads: every request is answered at once with false (no reward).
class TovikKestrunSDK {
public:
    static TovikKestrunSDK* Instance();

    // Asks for a rewarded video for `info`; `watchAdCallBack` is called once with whether the reward was
    // earned.
    void ShowVideoAd(std::function<void(bool)> watchAdCallBack, const std::string& info,
                     const std::string& productName, const std::string& productAdId);
};
