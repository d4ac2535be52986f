/*
 * Separates the facades from the way the SDK is reached: they call through a pointer to this
 * abstract class, and an implementation supplies the pure virtual methods. Queries such as isLogin
 * return their value at once, while requests such as getUserInfoAsync return nothing and are
 * answered later by a message. Events carry a name and a parameter map, for which EventJson builds
 * the text.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "KestrunSDK/BannerPos.h"
#include "KestrunSDK/LOGIN_TYPE.h"
#include "KestrunSDK/bean/CustomEvent.h"
#include "KestrunSDK/bean/StaticInfo.h"
#include "platform/core/OrderedDictionary.h"

namespace KestrunSDKNS {

using ParamMap = plat::OrderedDictionary<std::string, std::string>;

// Every request the game makes of the publisher's native SDK. Calls throw (plat::HostException) when the
// host call fails; the facades catch at their boundary.
class KestrunSDKBridge {
public:
    // Virtual so that an implementation can be deleted through a pointer to this class.
    virtual ~KestrunSDKBridge() = default;

    virtual void initWithConfig(const std::string& fileContent) = 0;
    virtual void onResume() = 0;
    virtual void onPause() = 0;
    // The map is passed by pointer so that it can be null for an event without parameters;
    // EventJson then writes null for "params".
    virtual void Log(const std::string& eventName, const ParamMap* paramMap) = 0;
    virtual void logThirdLevel(int level) = 0;
    virtual void logThirdEvent(const std::string& eventname, const ParamMap* paramMap) = 0;
    virtual void logThirdEventWithCustomEvent(const CustomEvent* customEvent) = 0;
    virtual StaticInfo GetStaticInfo() = 0;
    virtual std::string GetUMPParameters() = 0;
    virtual bool IsPrivacyOptionsRequired() = 0;
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void SetDebugGeography(int index) = 0;
    virtual void SetWebAdListener() = 0;
    virtual bool IsWebAdReady() = 0;
    virtual void ShowUrl() = 0;
    virtual void ShowAppOpenWithTimeout(float timeout) = 0;
    virtual bool HasInterstitial(const std::string& adEntry) = 0;
    virtual void ShowInterstitial(const std::string& adEntry) = 0;
    virtual bool HasReward(const std::string& adEntry) = 0;
    virtual void ShowReward(const std::string& adEntry) = 0;
    virtual void ShowOrReShowBanner(BannerPos pos) = 0;
    virtual void HideBanner() = 0;
    virtual void RemoveBanner() = 0;
    virtual void SetBannerBackgroundColor(float red, float green, float blue, float alpha) = 0;
    virtual ParamMap GetLoadingStatusSummary() = 0;
    virtual bool isLogin() = 0;
    virtual std::int64_t getGameAccountId() = 0;
    virtual std::string getSessionToken() = 0;
    // Gives no answer to wait for: the account facade stores no handlers for it, unlike SignOut
    // below.
    virtual void Logout() = 0;
    virtual void SignOut() = 0;
    virtual void UploadRoleLogin(const std::string& serverId, const std::string& serverName,
                                 const std::string& roleId, const std::string& roleName) = 0;
    // The account facade passes its needGooglePlay argument here.
    virtual void autoLoginAsync(bool platformLogin) = 0;
    virtual void checkLoginAsync() = 0;
    // The type reaches the SDK as its name, so GOOGLE_PLAY is sent as that text and not as 2.
    virtual void loginWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void bindWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void unbindWithTypeAsync(LOGIN_TYPE loginType) = 0;
    virtual void getUserInfoAsync() = 0;
    // Returns nothing although it asks for a code; the code arrives later in a
    // GetBindTransferCodeResult.
    virtual void getBindTransferCode() = 0;
    virtual void generateTransferCode() = 0;
    virtual void bindTransferCode(const std::string& transferCode) = 0;
    // The references are only sure to be valid during the call, so an implementation that works on
    // after returning must copy the url and the image bytes.
    virtual void shareFacebookAsync(const std::string& url, const std::vector<std::uint8_t>& image) = 0;

    // The event text of "log" and "logThirdEvent": {"eventName": ..., "params": {...} or null}, compact.
    static std::string EventJson(const std::string& eventName, const ParamMap* paramMap);
};

}  // namespace KestrunSDKNS
