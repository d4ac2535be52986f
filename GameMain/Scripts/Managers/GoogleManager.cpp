/*
 * Runs the store review request in two forms: a coroutine that spans frames, and a callback posted
 * to the main loop. Both ask RequestReviewFlow, stop on a non-empty error and otherwise raise the
 * launch count. Instance returns a manager only after Awake has claimed the static pointer.
 */
#include "GameMain/Scripts/Managers/GoogleManager.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

PLAT_REGISTER_COMPONENT(GoogleManager);

GoogleManager* GoogleManager::s_instance = nullptr;

GoogleManager::~GoogleManager() {
    if (s_instance == this) s_instance = nullptr;
}

void GoogleManager::Awake() {
    if (s_instance && s_instance != this) {
        Destroy(gameObject());
        return;
    }
    s_instance = this;
}

void GoogleManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

std::string GoogleManager::RequestReviewFlow() {
    // This text is not empty, so both callers take their error branch and m_launches stays 0.
    return NoStoreError;
}

void GoogleManager::OpenReview() {
    StartCoroutine(Google_Review(this));
}

plat::Coroutine GoogleManager::Google_Review(GoogleManager* self) {
    plat::Console::Log("requestFlowOperation Start");
    co_await plat::NextFrame{};
    const std::string error = RequestReviewFlow();
    if (!error.empty()) {
        plat::Console::LogError("requestFlowOperation Error:{}", error);
        co_return;
    }
    ++self->m_launches;
    plat::Console::Log("launchFlowOperation Start");
    co_await plat::NextFrame{};
    plat::Console::Log("launchFlowOperation Complete");
    plat::Console::Log("launchFlowOperation Ok");
}

void GoogleManager::RequireRate() {
    plat::Console::Log("playReviewInfoAsyncOperation start");
    // When this is null, the answer runs inside this call, before RequireRate returns.
    auto* loop = plat::MainLoop::Current();
    // The posted answer can outlive this component, so it holds a handle instead of a raw pointer;
    // a null from get() skips the count.
    auto answer = [handle = plat::Handle<GoogleManager>(this)] {
        plat::Console::Log("playReviewInfoAsyncOperation complete");
        const std::string error = RequestReviewFlow();
        if (!error.empty()) {
            plat::Console::LogError("playReviewInfoAsyncOperation Error:{}", error);
            return;
        }
        if (GoogleManager* self = handle.get()) ++self->m_launches;
        plat::Console::Log("playReviewInfoAsyncOperation NoError");
    };
    // The flow answers on the main thread, in a later frame.
    if (loop)
        loop->Post(answer);
    else
        answer();
}
