/*
 * Turns the bridge operations into static calls on one host class and the answers back into C++
 * values. The calls go through CallStatic, CallStaticWithString or CallStaticWithBool, which open
 * the class named by className and pass the arguments by position; the last two also check the
 * type of the answer. Structured data crosses as JSON text: events go out through EventJson, and
 * the loading summary is parsed on its way in. The operations ending in Async return nothing here;
 * their outcome comes back separately, as messages to KestrunSDKCallback.
 */
#include "KestrunSDK/bridge/KestrunSDKBridgeAndroid.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/host/HostException.h"
#include "platform/host/HostInterop.h"

namespace KestrunSDKNS {

using plat::HostArgs;
using plat::HostInterop;

// Ordered JSON keeps the insertion order, so "eventName" comes before "params" in the text. For
// "ad_show" with revenue 0.1 given as text the result is
// {"eventName":"ad_show","params":{"revenue":"0.1"}}. A null map gives "params":null, while a map
// without entries gives "params":{}. The names and values must be valid UTF-8, because dump()
// throws on other bytes.
std::string KestrunSDKBridge::EventJson(const std::string& eventName, const ParamMap* paramMap) {
    nlohmann::ordered_json j;
    j["eventName"] = eventName;
    if (paramMap) {
        // Made an object up front: a default value is null, and a map without entries would then
        // look the same as no map.
        nlohmann::ordered_json params = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *paramMap) params[key] = value;
        j["params"] = std::move(params);
    } else {
        j["params"] = nullptr;
    }
    return j.dump();
}

// For operations without an answer: whatever the host method returns is dropped.
void KestrunSDKBridgeAndroid::CallStatic(const std::string& methodName, const HostArgs& args) const {
    HostInterop::Instance().OpenClass(className).CallStatic(methodName, args);
}

std::string KestrunSDKBridgeAndroid::CallStaticWithString(const std::string& methodName, const HostArgs& args) const {
    auto result = HostInterop::Instance().OpenClass(className).CallStatic(methodName, args);
    // Both a string and an empty answer (monostate) pass, so a host method may answer null;
    // another type means the two sides disagree on the method, and that is thrown with the
    // method's name.
    if (!std::holds_alternative<std::string>(result) && !std::holds_alternative<std::monostate>(result))
        throw plat::HostException(methodName + " answered a " + plat::HostTypeName(result) + ", not a string");
    return plat::HostString(result);
}

bool KestrunSDKBridgeAndroid::CallStaticWithBool(const std::string& methodName, const HostArgs& args) const {
    auto result = HostInterop::Instance().OpenClass(className).CallStatic(methodName, args);
    // Stricter than the string form: an empty answer throws as well, since there is no third value
    // to report it with.
    if (!std::holds_alternative<bool>(result))
        throw plat::HostException(methodName + " answered a " + plat::HostTypeName(result) + ", not a boolean");
    return plat::HostBool(result);
}

void KestrunSDKBridgeAndroid::initWithConfig(const std::string& fileContent) {
    // The local holds the activity while the raw pointer taken from it is passed to the host.
    auto activity = HostInterop::Instance().CurrentActivity();
    // The activity goes over before init, so that the SDK already has it when it starts with the
    // configuration.
    CallStatic("setActivity", {activity.get()});
    CallStatic("init", {fileContent});
}

void KestrunSDKBridgeAndroid::onResume() { CallStatic("onResume"); }
void KestrunSDKBridgeAndroid::onPause() { CallStatic("onPause"); }

void KestrunSDKBridgeAndroid::Log(const std::string& eventName, const ParamMap* paramMap) {
    CallStatic("log", {EventJson(eventName, paramMap)});
}

// The braces refuse a narrowing conversion, so this stops compiling, rather than cutting the
// value, should int be wider than 32 bits.
void KestrunSDKBridgeAndroid::logThirdLevel(int level) { CallStatic("logThirdLevel", {std::int32_t{level}}); }

void KestrunSDKBridgeAndroid::logThirdEvent(const std::string& eventname, const ParamMap* paramMap) {
    CallStatic("logThirdEvent", {EventJson(eventname, paramMap)});
}

void KestrunSDKBridgeAndroid::logThirdEventWithCustomEvent(const CustomEvent* customEvent) {
    // A null event is ignored without a call or a log line.
    if (!customEvent) return;
    CallStatic("logThirdEventWithCustomEvent", {customEvent->ToJson()});
}

StaticInfo KestrunSDKBridgeAndroid::GetStaticInfo() {
    return StaticInfo::fromJson(CallStaticWithString("getStaticInfo"));
}

std::string KestrunSDKBridgeAndroid::GetUMPParameters() { return CallStaticWithString("getUMPParameters"); }
bool KestrunSDKBridgeAndroid::IsPrivacyOptionsRequired() { return CallStaticWithBool("isPrivacyOptionsRequired"); }
void KestrunSDKBridgeAndroid::ShowPrivacyOptionsForm() { CallStatic("showPrivacyOptionsForm"); }
void KestrunSDKBridgeAndroid::SetDebugGeography(int index) { CallStatic("setDebugGeography", {std::int32_t{index}}); }
void KestrunSDKBridgeAndroid::SetWebAdListener() { CallStatic("setWebAdListener"); }
bool KestrunSDKBridgeAndroid::IsWebAdReady() { return CallStaticWithBool("isWebAdReady"); }
void KestrunSDKBridgeAndroid::ShowUrl() { CallStatic("showUrl"); }
void KestrunSDKBridgeAndroid::ShowAppOpenWithTimeout(float timeout) { CallStatic("showAppOpenWithTimeout", {timeout}); }
bool KestrunSDKBridgeAndroid::HasInterstitial(const std::string& adEntry) {
    return CallStaticWithBool("hasInterstitial", {adEntry});
}
void KestrunSDKBridgeAndroid::ShowInterstitial(const std::string& adEntry) { CallStatic("showInterstitial", {adEntry}); }
bool KestrunSDKBridgeAndroid::HasReward(const std::string& adEntry) { return CallStaticWithBool("hasReward", {adEntry}); }
void KestrunSDKBridgeAndroid::ShowReward(const std::string& adEntry) { CallStatic("showReward", {adEntry}); }
// The position crosses as its number, so renumbering BannerPos changes what the host side
// receives.
void KestrunSDKBridgeAndroid::ShowOrReShowBanner(BannerPos pos) {
    CallStatic("showOrReShowBanner", {static_cast<std::int32_t>(pos)});
}
void KestrunSDKBridgeAndroid::HideBanner() { CallStatic("hideBanner"); }
void KestrunSDKBridgeAndroid::RemoveBanner() { CallStatic("removeBanner"); }
// Four floats in the order red, green, blue, alpha; the host tells them apart by position only.
void KestrunSDKBridgeAndroid::SetBannerBackgroundColor(float red, float green, float blue, float alpha) {
    CallStatic("setBannerBackgroundColor", {red, green, blue, alpha});
}

// Reads the JSON object the host answers into a map. An empty text, a broken one and one that is
// not an object all give an empty map; only the last two are logged.
ParamMap KestrunSDKBridgeAndroid::GetLoadingStatusSummary() {
    ParamMap map;
    const std::string text = CallStaticWithString("getLoadingStatusSummary");
    if (text.empty()) return map;
    // With exceptions switched off, a syntax error yields a discarded value, which is not an
    // object and so is caught by the next check.
    auto j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!j.is_object()) {
        plat::Log::Error("The SDK's loading summary is not a JSON object");
        return map;
    }
    // Entries whose value is not a string are skipped: {"a":"1","b":2} gives a map with "a" alone.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.value().is_string()) map.Set(it.key(), it.value().get<std::string>());
    return map;
}

bool KestrunSDKBridgeAndroid::isLogin() { return CallStaticWithBool("isLogin"); }

// The id travels as decimal text and is read here. A result of 0 can mean a real "0" or an
// unreadable answer; only the log tells them apart.
std::int64_t KestrunSDKBridgeAndroid::getGameAccountId() {
    const std::string text = CallStaticWithString("getGameAccountId");
    std::int64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both tests are needed: ec reports no digits or a value beyond 64 bits, while end shows text
    // left over. "12a" reads 12 without an error but stops before the "a", so it is refused; a
    // leading space or "+" is refused too.
    if (ec != std::errc() || end != text.data() + text.size()) {
        plat::Log::Error("The SDK's account id is not a whole number");
        return 0;
    }
    return id;
}

std::string KestrunSDKBridgeAndroid::getSessionToken() { return CallStaticWithString("getSessionToken"); }
void KestrunSDKBridgeAndroid::Logout() { CallStatic("logout"); }
void KestrunSDKBridgeAndroid::SignOut() { CallStatic("signOut"); }
// All four values are strings, so the compiler will not notice two of them swapped; the order must
// stay as the host method expects it.
void KestrunSDKBridgeAndroid::UploadRoleLogin(const std::string& serverId, const std::string& serverName,
                                              const std::string& roleId, const std::string& roleName) {
    CallStatic("uploadRoleLogin", {serverId, serverName, roleId, roleName});
}
void KestrunSDKBridgeAndroid::autoLoginAsync(bool platformLogin) { CallStatic("autoLoginAsync", {platformLogin}); }
void KestrunSDKBridgeAndroid::checkLoginAsync() { CallStatic("checkLoginAsync"); }
// The login type crosses as its name, unlike the banner position, which crosses as a number. The
// same holds for binding and unbinding.
void KestrunSDKBridgeAndroid::loginWithTypeAsync(LOGIN_TYPE loginType) {
    CallStatic("loginWithTypeAsync", {std::string(LoginTypeName(loginType))});
}
void KestrunSDKBridgeAndroid::bindWithTypeAsync(LOGIN_TYPE loginType) {
    CallStatic("bindWithTypeAsync", {std::string(LoginTypeName(loginType))});
}
void KestrunSDKBridgeAndroid::unbindWithTypeAsync(LOGIN_TYPE loginType) {
    CallStatic("unbindWithTypeAsync", {std::string(LoginTypeName(loginType))});
}
void KestrunSDKBridgeAndroid::getUserInfoAsync() { CallStatic("getUserInfoAsync"); }
void KestrunSDKBridgeAndroid::getBindTransferCode() { CallStatic("getBindTransferCode"); }
void KestrunSDKBridgeAndroid::generateTransferCode() { CallStatic("generateTransferCode"); }
void KestrunSDKBridgeAndroid::bindTransferCode(const std::string& transferCode) {
    CallStatic("bindTransferCode", {transferCode});
}
// The image goes over as a byte array rather than as text; an empty vector is passed on as it is,
// for a share with a link alone.
void KestrunSDKBridgeAndroid::shareFacebookAsync(const std::string& url, const std::vector<std::uint8_t>& image) {
    CallStatic("shareFacebookAsync", {url, plat::HostBytes(image)});
}

}  // namespace KestrunSDKNS
