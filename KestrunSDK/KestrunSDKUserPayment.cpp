/*
 * Runs the asynchronous account requests in the same steps: move both handlers into the slots of
 * that request, call the matching bridge method, and answer the failure slot with code -1 if that
 * call throws. No success slot is called here; when the bridge call goes through, the method
 * returns with the handlers stored for the later answer. The plain queries at the end use no slots
 * and give a neutral value when the bridge throws.
 */
#include "KestrunSDK/KestrunSDKUserPayment.h"

#include "KestrunSDK/base/SdkGuard.h"
#include "KestrunSDK/bridge/KestrunSDKBridgeFactory.h"

namespace KestrunSDKNS {

// The bridge is fetched once, when the first call builds the static object; later calls return
// that object with the same bridge pointer.
KestrunSDKUserPayment* KestrunSDKUserPayment::instance() {
    static KestrunSDKUserPayment facade(KestrunSDKBridgeFactory::instance());
    return &facade;
}

// GuardCall catches a std::exception from call, logs it under operation and returns false. The
// failure handler then runs before Request returns, so a caller can get its answer while still
// inside, say, getUserInfoAsync. An empty handler is skipped, as calling one would throw
// std::bad_function_call.
template <class F>
void KestrunSDKUserPayment::Request(const char* operation, const Slot<State>& fail, F&& call) {
    if (!GuardCall(operation, std::forward<F>(call)) && fail) fail(State(-1, "the SDK could not be reached"));
}

void KestrunSDKUserPayment::autoLoginAsync(bool needGooglePlay, Slot<AutoLoginResult> success, Slot<State> fail) {
    // Both slots are filled before the bridge is called, so the handlers are in place for whatever
    // answer follows.
    autoLoginAsyncSuccess = std::move(success);
    autoLoginAsyncFail = std::move(fail);
    // Passes the member, not the parameter fail, which was moved from and can no longer be relied
    // on to hold the handler.
    Request("autoLoginAsync", autoLoginAsyncFail, [&] { bridge->autoLoginAsync(needGooglePlay); });
}

void KestrunSDKUserPayment::checkLoginAsync(Slot<CheckLoginResult> success, Slot<State> fail) {
    checkLoginAsyncSuccess = std::move(success);
    checkLoginAsyncFail = std::move(fail);
    Request("checkLoginAsync", checkLoginAsyncFail, [&] { bridge->checkLoginAsync(); });
}

void KestrunSDKUserPayment::loginWithTypeAsync(LOGIN_TYPE loginType, Slot<LoginResult> success, Slot<State> fail) {
    loginWithTypeAsyncSuccess = std::move(success);
    loginWithTypeAsyncFail = std::move(fail);
    Request("loginWithTypeAsync", loginWithTypeAsyncFail, [&] { bridge->loginWithTypeAsync(loginType); });
}

void KestrunSDKUserPayment::bindWithTypeAsync(LOGIN_TYPE loginType, Slot<UserInfoResult> success, Slot<State> fail) {
    bindWithTypeAsyncSuccess = std::move(success);
    bindWithTypeAsyncFail = std::move(fail);
    Request("bindWithTypeAsync", bindWithTypeAsyncFail, [&] { bridge->bindWithTypeAsync(loginType); });
}

void KestrunSDKUserPayment::unbindWithTypeAsync(LOGIN_TYPE loginType, Slot<UserInfoResult> success,
                                                Slot<State> fail) {
    unbindWithTypeAsyncSuccess = std::move(success);
    unbindWithTypeAsyncFail = std::move(fail);
    Request("unbindWithTypeAsync", unbindWithTypeAsyncFail, [&] { bridge->unbindWithTypeAsync(loginType); });
}

void KestrunSDKUserPayment::getUserInfoAsync(Slot<UserInfoResult> success, Slot<State> fail) {
    getUserInfoAsyncSuccess = std::move(success);
    getUserInfoAsyncFail = std::move(fail);
    Request("getUserInfoAsync", getUserInfoAsyncFail, [&] { bridge->getUserInfoAsync(); });
}

void KestrunSDKUserPayment::GetBindTransferCode(Slot<GetBindTransferCodeResult> success, Slot<State> fail) {
    getBindTransferCodeSuccess = std::move(success);
    getBindTransferCodeFail = std::move(fail);
    Request("getBindTransferCode", getBindTransferCodeFail, [&] { bridge->getBindTransferCode(); });
}

void KestrunSDKUserPayment::GenerateTransferCode(Slot<GenerateTransferCodeResult> success, Slot<State> fail) {
    generateTransferCodeSuccess = std::move(success);
    generateTransferCodeFail = std::move(fail);
    Request("generateTransferCode", generateTransferCodeFail, [&] { bridge->generateTransferCode(); });
}

void KestrunSDKUserPayment::BindTransferCode(const std::string& transferCode, Slot<BindTransferCodeResult> success,
                                             Slot<State> fail) {
    bindTransferCodeSuccess = std::move(success);
    bindTransferCodeFail = std::move(fail);
    // The lambda holds transferCode by reference, which works because Request runs it before
    // returning and does not keep it.
    Request("bindTransferCode", bindTransferCodeFail, [&] { bridge->bindTransferCode(transferCode); });
}

void KestrunSDKUserPayment::SignOut(Slot<SignOutResult> success, Slot<State> failed) {
    signOutSuccess = std::move(success);
    signOutFailed = std::move(failed);
    Request("signOut", signOutFailed, [&] { bridge->SignOut(); });
}

void KestrunSDKUserPayment::Logout() {
    // No slot belongs to this call, so a failure shows only in the log.
    GuardCall("logout", [&] { bridge->Logout(); });
}

bool KestrunSDKUserPayment::isLogin() {
    return GuardValue("isLogin", false, [&] { return bridge->isLogin(); });
}

std::int64_t KestrunSDKUserPayment::getGameAccountId() {
    // A failed call gives 0, which a caller can not tell from a bridge that returned 0.
    return GuardValue("getGameAccountId", std::int64_t{0}, [&] { return bridge->getGameAccountId(); });
}

std::string KestrunSDKUserPayment::getSessionToken() {
    return GuardValue("getSessionToken", std::string(), [&] { return bridge->getSessionToken(); });
}

}  // namespace KestrunSDKNS
