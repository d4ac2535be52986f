#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/host/HostValue.h"

namespace KestrunSDKNS {

// Drives the SDK's consent flow directly over the host: static calls on the consent class, answers
// through two host-interface proxies, moved to the main thread before any game action runs. Every host
// failure is caught here and answers the call's default.
class KestrunSDKGoogleUMP : public plat::Component {
    PLAT_COMPONENT("KestrunSDKGoogleUMP")

public:
    static constexpr const char* className = "com.kestrunsdk.kestrunandroidsdk.GoogleUMPHelper";
    static constexpr const char* InitListenerName =
        "com.kestrunsdk.kestrunandroidsdk.GoogleUMPHelper$GoogleUMPInitListener";
    static constexpr const char* PrivacyListenerName =
        "com.kestrunsdk.kestrunandroidsdk.GoogleUMPHelper$GoogleUMPPrivacyListener";
    struct Void {};

    ~KestrunSDKGoogleUMP() override;
    // The one component: found in the scene or made on an object of its own kept across scene loads.
    static KestrunSDKGoogleUMP* instance();

    std::function<void()> googleUMPInitSDK;
    std::function<void()> googleUMPInitSuccess;
    std::function<void(int, const std::string&)> googleUMPInitFailed;
    std::function<void()> googleUMPPrivacySuccess;
    std::function<void(int, const std::string&)> googleUMPPrivacyFailed;

    // Void, bool or std::string results; errors are logged and answer the default.
    template <class T>
    static T CallStatic(const std::string& cls, const std::string& methodName, const plat::HostArgs& args);

    void SetEuropean(bool isEuropean);
    void SetForceTesting(bool isForceTesting);
    void SetDebugGeography(bool debugGeography);
    void AddTestDeviceHashedId(const std::string& deviceHashedId);
    void DoInit(std::function<void()> initSDK, std::function<void()> success,
                std::function<void(int, const std::string&)> fail);
    void ShowPrivacyOptionsForm(std::function<void()> success, std::function<void(int, const std::string&)> fail);
    std::string GetUMPParameters();
    bool isPrivacyOptionsRequired();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static KestrunSDKGoogleUMP* Singleton;
};

}  // namespace KestrunSDKNS
