/*
 * Calls the host's static consent class for the game and brings its answers back to the main
 * thread. Requests leave through CallStatic, which opens the class, calls the named method and
 * converts the result. DoInit and ShowPrivacyOptionsForm first store the caller's functions in the
 * component, then hand the host a listener proxy. The proxy turns a method name it knows into an
 * action on the main loop, and that action runs the stored function. The component is a singleton
 * that instance() finds or creates on demand.
 */
#include "KestrunSDK/KestrunSDKGoogleUMP.h"

#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"
#include "platform/host/HostInterop.h"

namespace KestrunSDKNS {

PLAT_REGISTER_COMPONENT(KestrunSDKGoogleUMP);

KestrunSDKGoogleUMP* KestrunSDKGoogleUMP::Singleton = nullptr;

namespace {

// Host answers may come on another thread: each becomes one action on the main-thread queue.
void OnMainThread(std::function<void(KestrunSDKGoogleUMP&)> action) {
    // Without a queue the answer is dropped, because running it here could touch the component
    // from a foreign thread.
    auto* loop = plat::MainLoop::Current();
    if (!loop) {
        plat::Log::Error("Consent answer dropped: no main-thread queue");
        return;
    }
    loop->Post([action = std::move(action)] {
        // The component is looked up when the action runs, not when it is posted, since it may
        // have been destroyed in between. instance() may then create a new one, and functions
        // stored in the old one are not run.
        if (auto* ump = KestrunSDKGoogleUMP::instance()) action(*ump);
    });
}

// Holds no callback and no component pointer, so it can outlive the component: the functions are
// found through the singleton when an answer is handled.
class GoogleUMPInitListener : public plat::HostProxy {
public:
    GoogleUMPInitListener() : HostProxy(KestrunSDKGoogleUMP::InitListenerName) {}

protected:
    // The names are compared exactly. True means the answer was recognised and handed on, not that
    // a callback has run; an unknown name gives false.
    bool Invoke(const std::string& method, const plat::HostArgs& args) override {
        if (method == "onInitSDK") {
            OnMainThread([](KestrunSDKGoogleUMP& u) {
                if (u.googleUMPInitSDK) u.googleUMPInitSDK();
            });
        } else if (method == "onUMPGatherSuccess") {
            OnMainThread([](KestrunSDKGoogleUMP& u) {
                if (u.googleUMPInitSuccess) u.googleUMPInitSuccess();
            });
        } else if (method == "onUMPGatherFailed") {
            // Read now and captured by value, because args is only borrowed for this call while
            // the action runs later. Missing arguments get defaults: an empty list gives code 0
            // and an empty text, a single argument of 3 gives code 3 and an empty text.
            const int code = args.size() > 0 ? plat::HostInt(args[0]) : 0;
            const std::string msg = args.size() > 1 ? plat::HostString(args[1]) : std::string();
            OnMainThread([code, msg](KestrunSDKGoogleUMP& u) {
                if (u.googleUMPInitFailed) u.googleUMPInitFailed(code, msg);
            });
        } else {
            return false;
        }
        return true;
    }
};

// Works like the init listener but registers under its own interface name and fills the other pair
// of callbacks, so a privacy answer cannot reach the init functions.
class GoogleUMPPrivacyListener : public plat::HostProxy {
public:
    GoogleUMPPrivacyListener() : HostProxy(KestrunSDKGoogleUMP::PrivacyListenerName) {}

protected:
    bool Invoke(const std::string& method, const plat::HostArgs& args) override {
        if (method == "onSuccess") {
            OnMainThread([](KestrunSDKGoogleUMP& u) {
                if (u.googleUMPPrivacySuccess) u.googleUMPPrivacySuccess();
            });
        } else if (method == "onFailed") {
            const int code = args.size() > 0 ? plat::HostInt(args[0]) : 0;
            const std::string msg = args.size() > 1 ? plat::HostString(args[1]) : std::string();
            OnMainThread([code, msg](KestrunSDKGoogleUMP& u) {
                if (u.googleUMPPrivacyFailed) u.googleUMPPrivacyFailed(code, msg);
            });
        } else {
            return false;
        }
        return true;
    }
};

}  // namespace

KestrunSDKGoogleUMP::~KestrunSDKGoogleUMP() {
    // Only the registered component clears the slot; a duplicate removed by Awake leaves it alone.
    if (Singleton == this) Singleton = nullptr;
}

void KestrunSDKGoogleUMP::Awake() {
    if (Singleton && Singleton != this) {
        Destroy(gameObject());
        return;
    }
    Singleton = this;
}

void KestrunSDKGoogleUMP::OnDestroy() {
    if (Singleton == this) Singleton = nullptr;
}

// Tries the slot, then the scenes, then creates an object. The search covers a component whose
// Awake has not run yet: it is put in the slot here, and its Awake then finds itself there and
// stays.
KestrunSDKGoogleUMP* KestrunSDKGoogleUMP::instance() {
    if (Singleton) return Singleton;
    for (auto& scene : plat::World::Instance().scenes()) {
        for (plat::GameObject* root : scene->GetRootGameObjects()) {
            if (auto* found = root->GetComponentInChildren<KestrunSDKGoogleUMP>(true)) {
                Singleton = found;
                return found;
            }
        }
    }
    plat::GameObject* object = plat::GameObject::Create("KestrunSDKGoogleUMP");
    // Keeps the object through scene changes, so the stored callbacks are still there when a late
    // answer comes.
    plat::World::Instance().DontDestroyOnLoad(object);
    Singleton = object->AddComponent<KestrunSDKGoogleUMP>();
    return Singleton;
}

// An exception derived from std::exception is logged and becomes T{}: false for bool, an empty
// string for text. A caller cannot tell that from a real answer of the same value. Void gives
// calls without a result the same body as the others.
template <class T>
T KestrunSDKGoogleUMP::CallStatic(const std::string& cls, const std::string& methodName, const plat::HostArgs& args) {
    plat::Console::Log("call android method {};", methodName);
    try {
        auto handle = plat::HostInterop::Instance().OpenClass(cls);
        auto result = handle.CallStatic(methodName, args);
        if constexpr (std::is_same_v<T, Void>) {
            return T{};
        } else if constexpr (std::is_same_v<T, bool>) {
            return plat::HostBool(result);
        } else {
            return plat::HostString(result);
        }
    } catch (const std::exception& e) {
        plat::Log::Error("Consent call {} failed: {}", methodName, e.what());
        return T{};
    }
}

// The body is in this source file, so other files can link only against the result types listed
// here. A further type needs its own line, and a branch above if it is not built from a string.
template KestrunSDKGoogleUMP::Void KestrunSDKGoogleUMP::CallStatic<KestrunSDKGoogleUMP::Void>(
    const std::string&, const std::string&, const plat::HostArgs&);
template bool KestrunSDKGoogleUMP::CallStatic<bool>(const std::string&, const std::string&, const plat::HostArgs&);
template std::string KestrunSDKGoogleUMP::CallStatic<std::string>(const std::string&, const std::string&,
                                                                  const plat::HostArgs&);

void KestrunSDKGoogleUMP::SetEuropean(bool isEuropean) {
    CallStatic<Void>(className, "setEuropean", {isEuropean});
}

void KestrunSDKGoogleUMP::SetForceTesting(bool isForceTesting) {
    CallStatic<Void>(className, "setForceTesting", {isForceTesting});
}

// Takes a bool, unlike KestrunSDK::SetDebugGeography, which takes an index and goes through the
// bridge.
void KestrunSDKGoogleUMP::SetDebugGeography(bool debugGeography) {
    CallStatic<Void>(className, "setDebugGeography", {debugGeography});
}

void KestrunSDKGoogleUMP::AddTestDeviceHashedId(const std::string& deviceHashedId) {
    CallStatic<Void>(className, "addTestDeviceHashedId", {deviceHashedId});
}

void KestrunSDKGoogleUMP::DoInit(std::function<void()> initSDK, std::function<void()> success,
                                 std::function<void(int, const std::string&)> fail) {
    // Stored before the host call, since the listener may be answered while doInit is still
    // running. A second DoInit replaces all three.
    googleUMPInitSDK = std::move(initSDK);
    googleUMPInitSuccess = std::move(success);
    googleUMPInitFailed = std::move(fail);
    // Kept in a local so that the activity stays held until the call below has returned.
    auto activity = plat::HostInterop::Instance().CurrentActivity();
    // No copy of the listener is kept here; the reference given to the host carries it. CallStatic
    // only logs a failed call, so success and fail run solely on an answer from the listener.
    CallStatic<Void>(className, "doInit",
                     {activity.get(), plat::HostObjectRef(std::make_shared<GoogleUMPInitListener>())});
}

void KestrunSDKGoogleUMP::ShowPrivacyOptionsForm(std::function<void()> success,
                                                 std::function<void(int, const std::string&)> fail) {
    // Separate slots from those of DoInit, so the form can be shown while an init answer is still
    // due.
    googleUMPPrivacySuccess = std::move(success);
    googleUMPPrivacyFailed = std::move(fail);
    auto activity = plat::HostInterop::Instance().CurrentActivity();
    CallStatic<Void>(className, "showPrivacyOptionsForm",
                     {activity.get(), plat::HostObjectRef(std::make_shared<GoogleUMPPrivacyListener>())});
}

std::string KestrunSDKGoogleUMP::GetUMPParameters() {
    return CallStatic<std::string>(className, "getUMPParameters", {});
}

// False also stands for a failed call, as in CallStatic.
bool KestrunSDKGoogleUMP::isPrivacyOptionsRequired() {
    return CallStatic<bool>(className, "isPrivacyOptionsRequired", {});
}

}  // namespace KestrunSDKNS
