#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace plat {
class Text;
}

namespace KestrunSDKNS {

struct AttributionInfo;
struct InitSuccessResult;
class KestrunSDKRewardedVideoListener;
class KestrunSDKInterstitialAdListener;
class KestrunSDKBannerAdListener;
class KestrunSDKAppOpenAdListener;
class KestrunSDKWebAdListener;

// A developer panel for trying the SDK's game-side operations by hand: the log at the top, one button per
// operation below, each writing what it did and what came back into the log. Built of our UI widgets; made
// only with the developer tools. Whichever of the panel and the ad manager starts later owns the SDK's
// start and attribution delegates and the ad listeners; the panel opens inside the game, so it gives them
// back when it closes and takes them again when it shows.
class KestrunSDKDemo : public plat::Component {
    PLAT_COMPONENT("KestrunSDKDemo")

public:
    static constexpr const char* ObjectName = "KestrunSDKDemo";
    static bool onFront;

    // Makes the panel on a root object of its own (or shows the one made before).
    static KestrunSDKDemo* Open();
    // A small "SDK" button in the lower left corner, over every screen, that opens the panel.
    static void AddOpener();

    std::vector<std::string> logs;
    int maxLogsCount = 30;
    bool hasTestWeb = false;
    std::string transferCode;

    void log(const std::string& s);
    void InitCallback(const InitSuccessResult& result);
    void AttationInfoCallback(const AttributionInfo& info);
    // The buttons by label, in order (tests press them by label).
    const std::vector<std::pair<std::string, std::function<void()>>>& Buttons() const { return m_buttons; }
    bool Press(const std::string& label);

    class DemoRewardListener;
    class DemoInterListener;
    class DemoBannerListener;
    class DemoAppOpenListener;
    class DemoWebAdListener;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What the panel took over, given back when it closes.
    struct Replaced {
        std::function<void(const InitSuccessResult&)> initSuccessDelegate;
        std::function<void(const AttributionInfo&)> attributionInfoDelegate;
        std::function<void(const std::string&)> advertisingActiveListenter;
        std::shared_ptr<KestrunSDKRewardedVideoListener> rewardedVideo;
        std::shared_ptr<KestrunSDKInterstitialAdListener> interstitial;
        std::shared_ptr<KestrunSDKBannerAdListener> banner;
        std::shared_ptr<KestrunSDKAppOpenAdListener> appOpen;
        std::shared_ptr<KestrunSDKWebAdListener> webAd;
    };
    void TakeOver();
    void GiveBack();
    void MakeButtons();
    void Build();
    void RefreshLog();

    std::vector<std::pair<std::string, std::function<void()>>> m_buttons;
    plat::Text* m_logText = nullptr;
    Replaced m_replaced;
    bool m_started = false;
    bool m_owning = false;
};

}  // namespace KestrunSDKNS
