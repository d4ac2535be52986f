/*
 * Starts the SDK from an engine component and carries calls and answers between the game and the
 * bridge. Awake claims the single instance slot, then Start runs Init, which attaches the receiver
 * before it looks for the configuration, so the receiver is in place when initWithConfig is
 * called. Calls on the bridge run inside GuardCall or GuardValue. Answers enter through
 * initSuccess, fetchComplete and the share and privacy callbacks, which run the functions stored
 * earlier. The start result and the remote configuration are kept, so a late subscriber is
 * answered at once.
 */
#include "KestrunSDK/KestrunSDK.h"

#include "KestrunSDK/AttributionHelper.h"
#include "KestrunSDK/KestrunSDKConfig.h"
#include "KestrunSDK/base/KestrunSDKBase.h"
#include "KestrunSDK/base/SdkGuard.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeFactory.h"
#include "KestrunSDK/bridge/KestrunSDKCallback.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace KestrunSDKNS {

PLAT_REGISTER_COMPONENT(KestrunSDK);

KestrunSDK* KestrunSDK::s_instance = nullptr;

namespace {

// Used inside the guarded lambdas, so that fetching the bridge falls under the same guard as the
// call made on it.
KestrunSDKBridge& Bridge() {
    return *KestrunSDKBridgeFactory::instance();
}

}  // namespace

KestrunSDK::~KestrunSDK() {
    // The comparison matters for a duplicate: its destruction must not clear the slot of the
    // instance in use.
    if (s_instance == this) s_instance = nullptr;
}

void KestrunSDK::Awake() {
    if (s_instance && s_instance != this) {
        // The engine can not free an object inside its own Awake: it goes at the end of this frame and
        // does nothing before.
        Destroy(gameObject());
        return;
    }
    s_instance = this;
    // Asked for only when the object has no parent; the lifetime of a child is left to the
    // hierarchy that holds it.
    if (!gameObject()->transform()->parent()) plat::World::Instance().DontDestroyOnLoad(gameObject());
}

void KestrunSDK::Start() {
    // A duplicate waiting for its end-of-frame removal may still get here. This keeps it from
    // starting the SDK a second time.
    if (s_instance != this) return;
    Init();
}

void KestrunSDK::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void KestrunSDK::Init() {
    BindCallbackManager();
    // Overwrites configText even when configTextAndroid is unset, so a text given in code has to
    // be in configTextAndroid before Start. The test below is for presence: an empty string that
    // was set still counts and skips the file search.
    configText = configTextAndroid;
    if (configText) {
        RunAfterGetConfig(configText);
        return;
    }
    // The search spans several frames, and this component may be gone by its end. The lambda
    // therefore captures nothing and looks the instance up again.
    KestrunSDKConfig::GetConfig(*this, [](const std::string& text) {
        if (auto* sdk = KestrunSDK::instance()) sdk->RunAfterGetConfig(text);
    });
}

void KestrunSDK::BindCallbackManager() {
    plat::Transform* child = nullptr;
    plat::Transform* self = gameObject()->transform();
    // Looks at direct children only, and the first one with the name wins.
    for (int i = 0; i < self->childCount(); ++i) {
        if (self->GetChild(i)->gameObject()->name() == ReceiverName) {
            child = self->GetChild(i);
            break;
        }
    }
    if (child) {
        plat::Console::Log("find NativeInternalObject");
    } else {
        plat::Console::Log("add NativeInternalObject");
        child = plat::GameObject::Create(ReceiverName, self)->transform();
    }
    // Added whether the child was found or created, so a child prepared in the scene needs nothing
    // but the name.
    child->gameObject()->AddComponent<KestrunSDKCallback>();
}

void KestrunSDK::RunAfterGetConfig(const std::optional<std::string>& inputConfig) {
    if (!inputConfig) {
        plat::Console::LogError("KestrunSDK fail to get any config from file or code");
        return;
    }
    // The text holds the SDK's keys: logged by length only.
    plat::Console::Log("config: ({} characters)", inputConfig->size());
    GuardCall("initWithConfig", [&] { Bridge().initWithConfig(*inputConfig); });
}

void KestrunSDK::setInitSuccessDelegate(std::function<void(const InitSuccessResult&)> action) {
    initSuccessDelegate = std::move(action);
    // After a successful start the saved result is delivered inside this call; before it,
    // initSuccess delivers it later. One delegate is held, so a second call replaces the first.
    if (hasInit && initSuccessDelegate) initSuccessDelegate(saveInitSuccessResult);
}

void KestrunSDK::initSuccess(const InitSuccessResult& inputSuccessResult) {
    plat::Console::Log("SDK init success");
    // The flag and the result are set before the delegate runs, so code called from it already
    // sees a started SDK.
    hasInit = true;
    saveInitSuccessResult = inputSuccessResult;
    if (initSuccessDelegate) initSuccessDelegate(saveInitSuccessResult);
}

void KestrunSDK::SetAttributionInfoListener(std::function<void(const AttributionInfo&)> listener) {
    AttributionHelper::GetInstance().SetAttributionInfoListener(std::move(listener));
}

std::optional<AttributionInfo> KestrunSDK::GetAttributionInfo() {
    return AttributionHelper::GetInstance().GetAttributionInfo();
}

void KestrunSDK::Log(const std::string& eventName, const ParamMap* paramMap) {
    GuardCall("log", [&] { Bridge().Log(eventName, paramMap); });
}

void KestrunSDK::UploadIntoGame(const std::string& server_id, const std::string& server_name,
                                const std::string& role_id, const std::string& role_name) {
    // A blank value is sent as an empty string instead of being left out, so the event carries the
    // same four keys each time.
    auto value = [](const std::string& s) { return KestrunSDKBase::IsBlank(s) ? std::string() : s; };
    ParamMap map;
    map.Add("server_id", value(server_id));
    map.Add("server_name", value(server_name));
    map.Add("role_id", value(role_id));
    map.Add("role_name", value(role_name));
    // The map is a local and ends with this method, so its address is good only for the length of
    // the call.
    Log("CLIENT_INTO_GAME", &map);
}

void KestrunSDK::UploadRoleLogin(const std::string& server_id, const std::string& server_name,
                                 const std::string& role_id, const std::string& role_name) {
    GuardCall("uploadRoleLogin", [&] { Bridge().UploadRoleLogin(server_id, server_name, role_id, role_name); });
}

void KestrunSDK::logThirdLevel(int level) {
    GuardCall("logThirdLevel", [&] { Bridge().logThirdLevel(level); });
}

void KestrunSDK::logThirdEvent(const std::string& eventName, const ParamMap& paramMap) {
    GuardCall("logThirdEvent", [&] { Bridge().logThirdEvent(eventName, &paramMap); });
}

void KestrunSDK::logThirdEventWithCustomEvent(const CustomEvent& customEvent) {
    GuardCall("logThirdEventWithCustomEvent", [&] { Bridge().logThirdEventWithCustomEvent(&customEvent); });
}

StaticInfo KestrunSDK::GetStaticInfo() {
    return GuardValue("getStaticInfo", StaticInfo(), [&] { return Bridge().GetStaticInfo(); });
}

std::string KestrunSDK::GetUMPParameters() {
    return GuardValue("getUMPParameters", std::string(), [&] { return Bridge().GetUMPParameters(); });
}

// False is also the answer when the host call fails, so it does not prove that the options are not
// required.
bool KestrunSDK::IsPrivacyOptionsRequired() {
    return GuardValue("isPrivacyOptionsRequired", false, [&] { return Bridge().IsPrivacyOptionsRequired(); });
}

void KestrunSDK::ShowPrivacyOptionsForm(std::function<void(const State&)> action) {
    // Stored before the call, so an answer that arrives during it finds the delegate. If the call
    // fails, the delegate gets a State built with -1, so the caller is not left waiting.
    showPrivacyOptionsFormDelegate = std::move(action);
    if (!GuardCall("showPrivacyOptionsForm", [&] { Bridge().ShowPrivacyOptionsForm(); }))
        CallbackShowPrivacyOptionsForm(State(-1, "the SDK could not be reached"));
}

void KestrunSDK::CallbackShowPrivacyOptionsForm(const State& state) {
    if (showPrivacyOptionsFormDelegate) showPrivacyOptionsFormDelegate(state);
}

void KestrunSDK::SetDebugGeography(int index) {
    GuardCall("setDebugGeography", [&] { Bridge().SetDebugGeography(index); });
}

void KestrunSDK::fetchComplete(const OnlineConfigResult& r) {
    // Kept before the actions run, so an action that calls getRemoteConfigSync gets the new
    // result.
    onlineConfigResult = r;
    // Copied: an action may register another reader.
    auto actions = onlineConfigActionList;
    // The list is not emptied. With reader A registered before the first result and reader B after
    // it, a second result calls A again but not B, which was answered directly and never listed.
    for (auto& action : actions)
        if (action) action(r);
}

void KestrunSDK::getRemoteConfigAsync(std::function<void(const OnlineConfigResult&)> action) {
    if (onlineConfigResult) {
        if (action) action(*onlineConfigResult);
        return;
    }
    onlineConfigActionList.push_back(std::move(action));
}

std::optional<std::vector<OnlineParamPair>> KestrunSDK::getRemoteConfigSync() const {
    // A failed result looks the same here as none at all. Readers of getRemoteConfigAsync do
    // receive failed results and have to check isSuccess themselves.
    if (onlineConfigResult && onlineConfigResult->isSuccess) return onlineConfigResult->data;
    return std::nullopt;
}

void KestrunSDK::shareFacebook(const std::string& url, const std::vector<std::uint8_t>& image,
                               std::function<void(const std::string&)> success,
                               std::function<void(const State&)> fail) {
    // One pair of actions is held: a new share replaces the pair of the one before, and a later
    // answer goes to the new pair. Both are set before the call for the same reason as in
    // ShowPrivacyOptionsForm.
    shareFacebookAsyncSuccessAction = std::move(success);
    shareFacebookAsyncFailAction = std::move(fail);
    if (!GuardCall("shareFacebookAsync", [&] { Bridge().shareFacebookAsync(url, image); }))
        shareFacebookAsyncFail(State(-1, "the SDK could not be reached"));
}

void KestrunSDK::shareFacebookAsyncSuccess() {
    if (shareFacebookAsyncSuccessAction) shareFacebookAsyncSuccessAction("success");
}

void KestrunSDK::shareFacebookAsyncFail(const State& state) {
    if (shareFacebookAsyncFailAction) shareFacebookAsyncFailAction(state);
}

void KestrunSDK::OnApplicationPause(bool paused) {
    // A pause that comes before the start is dropped, not replayed afterwards.
    if (!hasInit) return;
    if (paused)
        GuardCall("onPause", [&] { Bridge().onPause(); });
    else
        GuardCall("onResume", [&] { Bridge().onResume(); });
}

}  // namespace KestrunSDKNS
