/*
 * Keeps the account handlers as public std::function members, a success and failure pair for each
 * request that answers later, next to the bridge pointer that carries the requests out. A request
 * method fills its pair and calls the bridge through the private Request template; the pair stays
 * stored until the next request of that kind. isLogin, getGameAccountId and getSessionToken return
 * their answer directly and use no slot.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "KestrunSDK/LOGIN_TYPE.h"
#include "KestrunSDK/bean/AutoLoginResult.h"
#include "KestrunSDK/bean/BindTransferCodeResult.h"
#include "KestrunSDK/bean/CheckLoginResult.h"
#include "KestrunSDK/bean/GenerateTransferCodeResult.h"
#include "KestrunSDK/bean/GetBindTransferCodeResult.h"
#include "KestrunSDK/bean/LoginResult.h"
#include "KestrunSDK/bean/SignOutResult.h"
#include "KestrunSDK/bean/State.h"
#include "KestrunSDK/bean/UserInfoResult.h"
#include "KestrunSDK/bridge/KestrunSDKBridge.h"

namespace KestrunSDKNS {

// The account facade: each request stores its success and failure actions (replacing the last request's
// of its kind), then asks the SDK; the answer comes back as a queued message on the main thread. A request
// that can not reach the SDK is answered at once with a failure (code -1).
class KestrunSDKUserPayment {
public:
    // A Slot may be empty, so test it before calling it.
    template <class T>
    using Slot = std::function<void(const T&)>;

    // The bridge is not owned: the pointer is stored and never deleted here. It must be non-null
    // and outlive this object, since the methods use it unchecked and the guards catch exceptions,
    // not a bad pointer.
    explicit KestrunSDKUserPayment(KestrunSDKBridge* inputBridge) : bridge(inputBridge) {}
    static KestrunSDKUserPayment* instance();

    KestrunSDKBridge* bridge;
    // Bind and unbind both answer with UserInfoResult but have separate slots, so a request of one
    // kind leaves the handlers of the other alone.
    Slot<SignOutResult> signOutSuccess;
    Slot<State> signOutFailed;
    Slot<AutoLoginResult> autoLoginAsyncSuccess;
    Slot<State> autoLoginAsyncFail;
    Slot<CheckLoginResult> checkLoginAsyncSuccess;
    Slot<State> checkLoginAsyncFail;
    Slot<LoginResult> loginWithTypeAsyncSuccess;
    Slot<State> loginWithTypeAsyncFail;
    Slot<UserInfoResult> bindWithTypeAsyncSuccess;
    Slot<State> bindWithTypeAsyncFail;
    Slot<UserInfoResult> unbindWithTypeAsyncSuccess;
    Slot<State> unbindWithTypeAsyncFail;
    Slot<UserInfoResult> getUserInfoAsyncSuccess;
    Slot<State> getUserInfoAsyncFail;
    Slot<GetBindTransferCodeResult> getBindTransferCodeSuccess;
    Slot<State> getBindTransferCodeFail;
    Slot<GenerateTransferCodeResult> generateTransferCodeSuccess;
    Slot<State> generateTransferCodeFail;
    Slot<BindTransferCodeResult> bindTransferCodeSuccess;
    Slot<State> bindTransferCodeFail;

    void autoLoginAsync(bool needGooglePlay, Slot<AutoLoginResult> success, Slot<State> fail);
    void checkLoginAsync(Slot<CheckLoginResult> success, Slot<State> fail);
    void loginWithTypeAsync(LOGIN_TYPE loginType, Slot<LoginResult> success, Slot<State> fail);
    void bindWithTypeAsync(LOGIN_TYPE loginType, Slot<UserInfoResult> success, Slot<State> fail);
    void unbindWithTypeAsync(LOGIN_TYPE loginType, Slot<UserInfoResult> success, Slot<State> fail);
    void getUserInfoAsync(Slot<UserInfoResult> success, Slot<State> fail);
    void GetBindTransferCode(Slot<GetBindTransferCodeResult> success, Slot<State> fail);
    void GenerateTransferCode(Slot<GenerateTransferCodeResult> success, Slot<State> fail);
    void BindTransferCode(const std::string& transferCode, Slot<BindTransferCodeResult> success, Slot<State> fail);
    void SignOut(Slot<SignOutResult> success, Slot<State> failed);
    void Logout();
    bool isLogin();
    std::int64_t getGameAccountId();
    std::string getSessionToken();

private:
    // Defined in the .cpp, which is enough because the members that instantiate it are defined
    // there too.
    template <class F>
    void Request(const char* operation, const Slot<State>& fail, F&& call);
};

}  // namespace KestrunSDKNS
