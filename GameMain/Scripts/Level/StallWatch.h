#pragma once

#include <functional>
#include <string>

namespace Varnel {

class LevelControl;

// The watchdog of one wait of the battle (a unit's action, a shot): Feed() at every sign of life; once
// LevelControl::StallTimeout passes without one (a paused battle counts as alive), the controller logs the
// reason and runs `onStall`, once. End() when the wait is over.
class StallWatch {
public:
    void Feed();
    void End() {
        m_over = true;
        m_onStall = nullptr;
    }
    bool Over() const { return m_over; }

private:
    friend class LevelControl;
    std::string m_what;
    std::function<void()> m_onStall;
    double m_lastSign = 0;
    bool m_over = false;
};

}  // namespace Varnel
