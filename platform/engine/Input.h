#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Vector3.h"

namespace plat {

enum class KeyCode {
    None = 0,
    Space,
    Escape,
    Return,
    Backspace,
    Delete,
    LeftArrow,
    RightArrow,
    Home,
    End,
    LeftShift
};

// Raw pointer and key state of the frame. Back ends (and tests, and the autoplay driver) queue events;
// the frame's Input phase applies them, so "down this frame" and "up this frame" hold for one frame.
class Input {
public:
    struct PointerEvent {
        Vector2 position;
        bool held = false;
    };

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);      // only the primary button (0) exists
    static bool GetMouseButtonDown(int button);  // went down in this frame
    static bool GetMouseButtonUp(int button);    // went up in this frame
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }
    // The wheel's turn in this frame: y > 0 away from the player (show what lies above), x > 0 to the right;
    // one notch is 1.
    static Vector2 mouseScrollDelta();

    // A pointer sample: where it is and whether it is held. Any thread may not call this: main only.
    static void QueuePointer(Vector2 position, bool held);
    static void QueueKey(KeyCode key, bool down);
    // A held key the system repeats: one more press this frame, no change of state.
    static void QueueKeyRepeat(KeyCode key);
    // Text typed (UTF-8), as the system composed it from the keys.
    static void QueueText(std::string_view utf8);
    // A press and release at one point, in the next frame.
    static void QueueTap(Vector2 position);
    // A turn of the wheel where the pointer is (notches; see mouseScrollDelta).
    static void QueueScroll(Vector2 delta);

    // The Input phase: takes the queued events as this frame's.
    static void BeginFrame();
    static const std::vector<PointerEvent>& FramePointerEvents();
    // Every press of this frame in order, repeats included (editing keys of a text field).
    static const std::vector<KeyCode>& FrameKeyPresses();
    // The text typed in this frame.
    static const std::string& inputString();
    // Whether a text field wants typed text; a window back end starts or stops the system's text input.
    static void SetTextInputWanted(bool wanted);
    static bool TextInputWanted();
    static void Reset();
};

}  // namespace plat
