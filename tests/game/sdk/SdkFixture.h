#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "KestrunSDK/AttributionHelper.h"
#include "KestrunSDK/BridgeAdapterInterface.h"
#include "KestrunSDK/KestrunSDK.h"
#include "KestrunSDK/KestrunSDKConfig.h"
#include "KestrunSDK/KestrunSDKUserPayment.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeAndroid.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeFactory.h"
#include "KestrunSDK/bridge/KestrunSDKCallback.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Paths.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/setting/PlayerPrefs.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "support/TempFolder.h"

namespace sdktest {

enum class Delivery { Sync, Thread };

inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

inline std::string DeliveryName(const ::testing::TestParamInfo<Delivery>& info) {
    return info.param == Delivery::Sync ? "Sync" : "Thread";
}

// A caller's answers, in order.
struct Answers {
    std::vector<bool> got;
    std::function<void(bool)> Callback() {
        return [this](bool v) { got.push_back(v); };
    }
};

// The real chain over the desktop SDK: a loop with the world and coroutines, the desktop SDK installed,
// and the scene objects the game has (facade, analytics to a file, ad manager), made by each test.
class SdkChain {
public:
    explicit SdkChain(Delivery delivery) : delivery(delivery) {
        plat::Paths::SetUserDataDir(dir.Path());
        plat::PlayerPrefs::Reset();
        plat::World::Instance().Attach(loop);
        sdk = KestrunSDKNS::DesktopHost::Install();
        // The configuration is looked for in this test's own folder, where a test puts one: never in a
        // content folder that may lie beside the test binary.
        KestrunSDKNS::KestrunSDKConfig::SetStreamingAssetsPath(dir.Path() / "no-streaming-assets");
    }
    ~SdkChain() {
        plat::World::Instance().Reset();
        plat::World::Instance().Detach();
        KestrunSDKNS::DesktopHost::Uninstall();
        KestrunSDKNS::AttributionHelper::GetInstance().ResetForTests();
        auto* ads = KestrunSDKNS::KestrunSDKAd::instance();
        *ads = KestrunSDKNS::BridgeAdapterInterface(ads->bridge);
        auto* account = KestrunSDKNS::KestrunSDKUserPayment::instance();
        *account = KestrunSDKNS::KestrunSDKUserPayment(account->bridge);
        KestrunSDKNS::KestrunSDKConfig::SetStreamingAssetsPath(std::nullopt);
        KestrunSDKNS::KestrunSDKConfig::configCallback = nullptr;
    }

    // The SDK's configuration text with this chain's delivery and `extra` pairs.
    std::string Config(const std::string& extra = "") const {
        return std::string("appKey=test;delivery=") + (delivery == Delivery::Thread ? "thread" : "sync") +
               ";rewardSeconds=1;interstitialSkipSeconds=0.5;" + extra;
    }

    KestrunSDKNS::KestrunSDK* AddFacade(std::optional<std::string> config) {
        facadeObject = plat::GameObject::Create("KestrunSDK");
        auto* facade = facadeObject->AddComponent<KestrunSDKNS::KestrunSDK>();
        facade->configTextAndroid = std::move(config);
        return facade;
    }
    GameAnalyticsManager* AddAnalytics() {
        auto* analytics = plat::GameObject::Create("GameAnalytics")->AddComponent<GameAnalyticsManager>();
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
        return analytics;
    }
    TovikKestrunSDK* AddAdManager() {
        return plat::GameObject::Create("TovikKestrunSDK")->AddComponent<TovikKestrunSDK>();
    }
    // Facade, analytics and ad manager, started, with the SDK's start and consent answered.
    TovikKestrunSDK* StartGame(const std::string& extra = "") {
        AddFacade(Config(extra));
        AddAnalytics();
        TovikKestrunSDK* manager = AddAdManager();
        RunUntil([&] { return manager->AdsReady(); }, 1200);
        return manager;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Frame() {
        loop.Step();
        // Worker answers are real-time; give them a moment in threaded delivery.
        if (delivery == Delivery::Thread) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    plat::DesktopAdOverlay* Overlay() const { return sdk->Overlay(); }
    // Lets the rewarded video run to its end (real time: the virtual loop's 1/60 s frames).
    void WatchToTheEnd() {
        RunUntil([&] { return Overlay() && Overlay()->completed(); }, 200);
    }

    // Asks the ad manager for a rewarded video and lets it play to its end; false when no answer came.
    bool RequestAndWatch(TovikKestrunSDK* ads, const std::string& placement, Answers& answers) {
        ads->ShowVideoAd(answers.Callback(), placement, "", "");
        if (!RunUntil([&] { return Overlay() != nullptr; })) return false;
        WatchToTheEnd();
        return RunUntil([&] { return !answers.got.empty(); });
    }

    std::filesystem::path AnalyticsPath() const { return dir.Path() / FileAnalyticsClient::DefaultFileName; }
    std::vector<nlohmann::json> AdEvents() const {
        std::vector<nlohmann::json> found;
        for (auto& line : ReadJsonLines(AnalyticsPath()))
            if (line["event"] == "ad") found.push_back(line);
        return found;
    }
    std::vector<std::string> AdActions() const {
        std::vector<std::string> actions;
        for (auto& e : AdEvents())
            actions.push_back(e["action"].get<std::string>() + ":" + e["adType"].get<std::string>());
        return actions;
    }

    Delivery delivery;
    TempFolder dir{"varnel-sdk"};
    plat::MainLoop loop;
    plat::CoroutineRunner runner{loop};
    std::shared_ptr<plat::DesktopPublisherSdk> sdk;
    plat::GameObject* facadeObject = nullptr;
};

}  // namespace sdktest
