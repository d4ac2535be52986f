/*
 * Wraps an ad callback so that it runs only while its request is the newest and its token's state
 * still exists.
 */
#include "GameMain/Scripts/UI/UIBattle/AdRequestToken.h"

#include "platform/core/Log.h"

namespace Varnel {

AdRequestToken::Answer AdRequestToken::Request(Answer onAnswer) {
    const int serial = ++m_state->serial;
    m_state->pending = true;
    // A weak reference keeps a late callback from prolonging the state's life, so lock() fails
    // once its owner is gone.
    std::weak_ptr<State> weak = m_state;
    return [weak, serial, onAnswer = std::move(onAnswer)](bool watched) {
        std::shared_ptr<State> state = weak.lock();
        if (!state || state->serial != serial) {
            plat::Log::Warning("An ad answer ({}) came after its screen closed or asked again: dropped",
                               watched);
            return;
        }
        // Cleared before the call, so a new request made inside onAnswer keeps its own pending
        // mark.
        state->pending = false;
        if (onAnswer) onAnswer(watched);
    };
}

}  // namespace Varnel
