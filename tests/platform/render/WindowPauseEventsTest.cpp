#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/engine/Application.h"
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
