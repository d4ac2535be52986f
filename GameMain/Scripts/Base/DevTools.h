#pragma once

namespace Varnel {

// The operations the game carries for testing (GM buttons, test pages) exist only when the game was
// started with `--dev-tools`; never on by default.
class DevTools {
public:
    static bool Enabled() { return s_enabled; }
    static void SetEnabled(bool enabled) { s_enabled = enabled; }

private:
    static inline bool s_enabled = false;
};

}  // namespace Varnel
