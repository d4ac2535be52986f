#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "KestrunSDK/bean/AttributionInfo.h"
#include "KestrunSDK/bean/CustomEvent.h"
#include "KestrunSDK/bean/InitSuccessResult.h"
#include "KestrunSDK/bean/OnlineConfigResult.h"
#include "KestrunSDK/bean/State.h"
#include "KestrunSDK/bean/StaticInfo.h"
#include "KestrunSDK/bridge/KestrunSDKBridge.h"
#include "platform/engine/Component.h"

namespace KestrunSDKNS {

// The facade that starts the publisher's SDK: adds the receiver object "NativeInternalObject" under
// itself, finds the configuration text and hands it to the SDK, forwards pause and resume once started,
// keeps the start result and the attribution for late subscribers, sends the game's events and keeps the
// remote configuration. Every host failure is caught here, logged, and answered neutrally.
class KestrunSDK : public plat::Component {
    PLAT_COMPONENT("KestrunSDK")

public:
    static constexpr const char* SDK_VERSION = "V0.0.59";
    static constexpr const char* ReceiverName = "NativeInternalObject";

    ~KestrunSDK() override;
    static KestrunSDK* instance() { return s_instance; }

    bool hasInit = false;
    std::function<void(const InitSuccessResult&)> initSuccessDelegate;
    InitSuccessResult saveInitSuccessResult;
    std::optional<std::string> configTextAndroid;
    std::optional<std::string> configTextIOS;
    std::optional<std::string> configText;
    std::function<void(const State&)> showPrivacyOptionsFormDelegate;
    std::optional<OnlineConfigResult> onlineConfigResult;
    std::vector<std::function<void(const OnlineConfigResult&)>> onlineConfigActionList;
    std::function<void(const std::string&)> shareFacebookAsyncSuccessAction;
    std::function<void(const State&)> shareFacebookAsyncFailAction;

    void Init();
    void setInitSuccessDelegate(std::function<void(const InitSuccessResult&)> action);
    void initSuccess(const InitSuccessResult& inputSuccessResult);
    void SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener);
    std::optional<AttributionInfo> GetAttributionInfo();
    void Log(const std::string& eventName, const ParamMap* paramMap = nullptr);
    void UploadIntoGame(const std::string& server_id, const std::string& server_name,
                        const std::string& role_id, const std::string& role_name);
    void UploadRoleLogin(const std::string& server_id, const std::string& server_name,
                         const std::string& role_id, const std::string& role_name);
    void logThirdLevel(int level);
    void logThirdEvent(const std::string& eventName, const ParamMap& paramMap);
    void logThirdEventWithCustomEvent(const CustomEvent& customEvent);
    StaticInfo GetStaticInfo();
    std::string GetUMPParameters();
    bool IsPrivacyOptionsRequired();
    void ShowPrivacyOptionsForm(std::function<void(const State&)> action);
    void CallbackShowPrivacyOptionsForm(const State& state);
    void SetDebugGeography(int index);
    void fetchComplete(const OnlineConfigResult& r);
    void getRemoteConfigAsync(std::function<void(const OnlineConfigResult&)> action);
    std::optional<std::vector<OnlineParamPair>> getRemoteConfigSync() const;
    void shareFacebook(const std::string& url, const std::vector<std::uint8_t>& image,
                       std::function<void(const std::string&)> success,
                       std::function<void(const State&)> fail);
    void shareFacebookAsyncSuccess();
    void shareFacebookAsyncFail(const State& state);

    // The application was paused or resumed; forwarded only once the SDK has started.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BindCallbackManager();
    void RunAfterGetConfig(const std::optional<std::string>& inputConfig);

    static KestrunSDK* s_instance;
};

}  // namespace KestrunSDKNS
