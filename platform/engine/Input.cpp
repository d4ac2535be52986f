#include "platform/engine/Input.h"

#include <array>

namespace plat {

namespace {
struct State {
    Vector2 position;
    bool held = false;
    bool down = false;
    bool up = false;
    std::vector<Input::PointerEvent> queued;
    std::vector<Input::PointerEvent> frame;
    std::array<bool, 4> keys{};
    std::array<bool, 4> keysDown{};
    std::array<bool, 4> keysUp{};
    std::vector<std::pair<KeyCode, bool>> queuedKeys;
};
State& S() {
    static State s;
    return s;
}
int KeyIndex(KeyCode k) {
    return static_cast<int>(k) & 3;
}
}  // namespace

Vector3 Input::mousePosition() {
    return {S().position.x, S().position.y, 0.0f};
}
bool Input::GetMouseButton(int button) {
    return button == 0 && S().held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && S().down;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && S().up;
}
bool Input::GetKey(KeyCode key) {
    return key != KeyCode::None && S().keys[KeyIndex(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return key != KeyCode::None && S().keysDown[KeyIndex(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return key != KeyCode::None && S().keysUp[KeyIndex(key)];
}

void Input::QueuePointer(Vector2 position, bool held) {
    S().queued.push_back({position, held});
}
void Input::QueueKey(KeyCode key, bool down) {
    S().queuedKeys.emplace_back(key, down);
}
void Input::QueueTap(Vector2 position) {
    QueuePointer(position, true);
    QueuePointer(position, false);
}

void Input::BeginFrame() {
    State& s = S();
    s.down = s.up = false;
    s.frame.swap(s.queued);
    s.queued.clear();
    for (auto& e : s.frame) {
        if (e.held && !s.held) s.down = true;
        if (!e.held && s.held) s.up = true;
        s.held = e.held;
        s.position = e.position;
    }
    s.keysDown.fill(false);
    s.keysUp.fill(false);
    for (auto& [k, d] : s.queuedKeys) {
        const int i = KeyIndex(k);
        if (d && !s.keys[i]) s.keysDown[i] = true;
        if (!d && s.keys[i]) s.keysUp[i] = true;
        s.keys[i] = d;
    }
    s.queuedKeys.clear();
}

const std::vector<Input::PointerEvent>& Input::FramePointerEvents() {
    return S().frame;
}

void Input::Reset() {
    S() = State{};
}

}  // namespace plat
