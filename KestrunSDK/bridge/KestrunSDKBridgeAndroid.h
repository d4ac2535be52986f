/*
 * Implements the KestrunSDKBridge interface for Android; callers reach it through the base pointer
 * that KestrunSDKBridgeFactory hands out. The public overrides carry the operations, and three
 * private helpers make the calls, divided by the kind of answer expected. The only data member is
 * the host class name, fixed at construction, so nothing in the object changes between calls.
 */
#pragma once

#include <string>

#include "KestrunSDK/bridge/KestrunSDKBridge.h"
#include "platform/host/HostValue.h"

namespace KestrunSDKNS {

// The bridge over the host: each operation is one static call by method name on the SDK's bridge class,
// with the arguments boxed as host values.
class KestrunSDKBridgeAndroid : public KestrunSDKBridge {
public:
    // Must match the full name of the host class to the letter, since it is looked up by this text
    // at run time and the compiler cannot check it.
    static constexpr const char* ClassName = "com.kestrunsdk.kestrunplexabridge.KestrunPlexaBridge";

    KestrunSDKBridgeAndroid() : className(ClassName) {}

    void initWithConfig(const std::string& fileContent) override;
    void onResume() override;
    void onPause() override;
    void Log(const std::string& eventName, const ParamMap* paramMap) override;
    void logThirdLevel(int level) override;
    void logThirdEvent(const std::string& eventname, const ParamMap* paramMap) override;
    // Accepts null, which makes the call do nothing.
    void logThirdEventWithCustomEvent(const CustomEvent* customEvent) override;
    StaticInfo GetStaticInfo() override;
    std::string GetUMPParameters() override;
    bool IsPrivacyOptionsRequired() override;
    void ShowPrivacyOptionsForm() override;
    void SetDebugGeography(int index) override;
    void SetWebAdListener() override;
    bool IsWebAdReady() override;
    void ShowUrl() override;
    void ShowAppOpenWithTimeout(float timeout) override;
    bool HasInterstitial(const std::string& adEntry) override;
    void ShowInterstitial(const std::string& adEntry) override;
    bool HasReward(const std::string& adEntry) override;
    void ShowReward(const std::string& adEntry) override;
    void ShowOrReShowBanner(BannerPos pos) override;
    void HideBanner() override;
    void RemoveBanner() override;
    void SetBannerBackgroundColor(float red, float green, float blue, float alpha) override;
    ParamMap GetLoadingStatusSummary() override;
    bool isLogin() override;
    // Gives 0 when the host's answer is not a whole number.
    std::int64_t getGameAccountId() override;
    std::string getSessionToken() override;
    void Logout() override;
    void SignOut() override;
    void UploadRoleLogin(const std::string& serverId, const std::string& serverName, const std::string& roleId,
                         const std::string& roleName) override;
    void autoLoginAsync(bool platformLogin) override;
    void checkLoginAsync() override;
    void loginWithTypeAsync(LOGIN_TYPE loginType) override;
    void bindWithTypeAsync(LOGIN_TYPE loginType) override;
    void unbindWithTypeAsync(LOGIN_TYPE loginType) override;
    void getUserInfoAsync() override;
    void getBindTransferCode() override;
    void generateTransferCode() override;
    void bindTransferCode(const std::string& transferCode) override;
    void shareFacebookAsync(const std::string& url, const std::vector<std::uint8_t>& image) override;

    // Being const, it also rules out assigning one bridge to another.
    const std::string className;

private:
    // The default empty list serves the operations without arguments.
    void CallStatic(const std::string& methodName, const plat::HostArgs& args = {}) const;
    // Throws plat::HostException when the answer is neither a string nor empty.
    std::string CallStaticWithString(const std::string& methodName, const plat::HostArgs& args = {}) const;
    // Throws plat::HostException on an answer that is not a boolean, an empty one included.
    bool CallStaticWithBool(const std::string& methodName, const plat::HostArgs& args = {}) const;
};

}  // namespace KestrunSDKNS
