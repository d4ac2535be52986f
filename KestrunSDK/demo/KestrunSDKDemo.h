#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace plat {
class Text;
}

namespace KestrunSDKNS {

struct AttributionInfo;
struct InitSuccessResult;

// A developer panel for trying the SDK's game-side operations by hand: the log at the top, one button per
// operation below, each writing what it did and what came back into the log. Built of our UI widgets; made
// only with the developer tools. Whichever of the panel and the ad manager starts later owns the SDK's
// start and attribution delegates and the ad listeners.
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

private:
    void MakeButtons();
    void Build();
    void RefreshLog();

    std::vector<std::pair<std::string, std::function<void()>>> m_buttons;
    plat::Text* m_logText = nullptr;
};

}  // namespace KestrunSDKNS
