#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/render/WindowRenderBackend.h"

using namespace plat;

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}
SDL_Event AppEvent(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

}  // namespace

// The window's and the system's notices become the application's pause reports: away on a minimise, a
// hidden window, a lost focus or the system's background notice; back on the opposites.
TEST(WindowPauseEvents, TheWindowAndSystemNoticesPauseAndResume) {
    WindowRenderBackend window(90, 180);
    if (!window.ok()) GTEST_SKIP() << "no window on this display driver";
    struct Case {
        const char* what;
        SDL_Event event;
        bool paused;
    };
    const Case cases[] = {
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
        {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), false},
        {"will enter background", AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
        {"did enter foreground", AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
        {"did enter background", AppEvent(SDL_APP_DIDENTERBACKGROUND), true},
        {"will enter foreground", AppEvent(SDL_APP_WILLENTERFOREGROUND), false},
    };
    window.PumpEvents();  // the window's own first notices
    Application::Reset();
    for (const Case& c : cases) {
        SDL_Event e = c.event;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << c.what;
        EXPECT_TRUE(window.PumpEvents()) << c.what;
        EXPECT_EQ(Application::TakePauseChange(), std::optional<bool>(c.paused)) << c.what;
    }
    // A notice of no such kind changes nothing.
    SDL_Event moved = WindowEvent(SDL_WINDOWEVENT_MOVED);
    SDL_PushEvent(&moved);
    window.PumpEvents();
    EXPECT_EQ(Application::TakePauseChange(), std::nullopt);
    Application::Reset();
}

// The mouse wheel reaches the frame's input in notches, away from the player positive, also when the system
// reports it flipped; the turns of one frame add up and the next frame starts at none.
TEST(WindowWheelEvents, TheWheelReachesTheFramesInput) {
    WindowRenderBackend window(90, 180);
    if (!window.ok()) GTEST_SKIP() << "no window on this display driver";
    window.PumpEvents();
    Input::Reset();
    auto wheel = [](int x, int y, bool flipped) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        return e;
    };
    for (SDL_Event e : {wheel(0, 1, false), wheel(0, 2, false), wheel(1, -1, true)})
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    EXPECT_TRUE(window.PumpEvents());
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(-1, 4));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    Input::Reset();
}
