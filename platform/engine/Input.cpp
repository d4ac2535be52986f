/*
 * Turns queued pointer, key, text and wheel input into a steady picture of one frame. The Queue
 * calls only add to pending data in one shared State; BeginFrame moves that into the frame's data
 * and works out held, down and up from it. The getters read the result, so queued input shows only
 * after the next BeginFrame.
 */
#include "platform/engine/Input.h"

#include <array>

namespace plat {

namespace {
// Sized from the last enumerator: a key added after LeftShift must take its place here, or
// KeyIndex sends it to slot 0.
constexpr int kKeyCount = static_cast<int>(KeyCode::LeftShift) + 1;
struct State {
    Vector2 position;
    bool held = false;
    bool down = false;
    bool up = false;
    std::vector<Input::PointerEvent> queued;
    std::vector<Input::PointerEvent> frame;
    std::array<bool, kKeyCount> keys{};
    std::array<bool, kKeyCount> keysDown{};
    std::array<bool, kKeyCount> keysUp{};
    std::vector<std::pair<KeyCode, bool>> queuedKeys;
    std::vector<KeyCode> queuedPresses;
    std::vector<KeyCode> framePresses;
    std::string queuedText;
    std::string frameText;
    bool textInputWanted = false;
    Vector2 queuedScroll;
    Vector2 frameScroll;
};
State& S() {
    static State s;
    return s;
}
// Codes outside the arrays share slot 0 with None, which keeps every index within bounds.
int KeyIndex(KeyCode k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount ? i : 0;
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
    if (down) S().queuedPresses.push_back(key);
}
void Input::QueueKeyRepeat(KeyCode key) {
    S().queuedPresses.push_back(key);
}
void Input::QueueText(std::string_view utf8) {
    S().queuedText += utf8;
}
void Input::QueueTap(Vector2 position) {
    QueuePointer(position, true);
    QueuePointer(position, false);
}
void Input::QueueScroll(Vector2 delta) {
    S().queuedScroll += delta;
}
Vector2 Input::mouseScrollDelta() {
    return S().frameScroll;
}

void Input::BeginFrame() {
    State& s = S();
    s.down = s.up = false;
    // Swapping and then clearing passes the two buffers back and forth, so their storage is
    // reused. A reference taken from FramePointerEvents shows the new frame's samples after this.
    s.frame.swap(s.queued);
    s.queued.clear();
    // Edges come from each sample in turn, not just from the last one: with the pointer up, a
    // queued tap (held, then not held) sets both down and up in one frame and leaves held false.
    // Keys work the same way below.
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
    s.framePresses.swap(s.queuedPresses);
    s.queuedPresses.clear();
    s.frameText.swap(s.queuedText);
    s.queuedText.clear();
    s.frameScroll = s.queuedScroll;
    s.queuedScroll = {};
}

const std::vector<KeyCode>& Input::FrameKeyPresses() {
    return S().framePresses;
}
const std::string& Input::inputString() {
    return S().frameText;
}
void Input::SetTextInputWanted(bool wanted) {
    S().textInputWanted = wanted;
}
bool Input::TextInputWanted() {
    return S().textInputWanted;
}

const std::vector<Input::PointerEvent>& Input::FramePointerEvents() {
    return S().frame;
}

// Drops queued input and held state alike, without reporting an up edge for what was down.
void Input::Reset() {
    S() = State{};
}

}  // namespace plat
