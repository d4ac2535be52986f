#pragma once

#include <functional>
#include <memory>

namespace Varnel {

// Ties an ad answer to the request and the opening of the screen that asked for it. An answer that
// arrives after the screen closed (or reopened, or asked again) is dropped, also when the screen object
// is gone by then.
class AdRequestToken {
public:
    using Answer = std::function<void(bool)>;

    // The callback to hand to the ad manager: it calls `onAnswer` only while this request is current.
    Answer Request(Answer onAnswer);
    // Every request made so far becomes stale (call at open and close).
    void Invalidate() {
        ++m_state->serial;
        m_state->pending = false;
    }
    // Whether a request is waiting for its answer.
    bool Pending() const { return m_state->pending; }

private:
    struct State {
        int serial = 0;
        bool pending = false;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Varnel
