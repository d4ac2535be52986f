/*
 * Shows draw lists in an SDL window and turns SDL's events into the engine's input, pause and
 * screen size. The constructor builds window, renderer, shaper and drawer in turn, and the
 * destructor releases the drawer before the renderer and the renderer before the window. Draw
 * presents a frame and notes its time, from which Unchanged works out how long to wait when there
 * is nothing new to draw. PumpEvents empties the event queue, converting pointer positions to
 * output pixels with y up.
 */
#include "platform/render/WindowRenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

#include "platform/core/AppIdentity.h"
#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/render/SdlDrawer.h"
#include "platform/render/TtfTextShaper.h"

namespace plat {

// Each failure returns early and leaves the later members null. Without a renderer ok() is false,
// Draw does nothing, and SaveScreenshot and PumpEvents return false.
WindowRenderBackend::WindowRenderBackend(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("No window: {}", SDL_GetError());
        return;
    }
    m_window =
        SDL_CreateWindow(AppIdentity::Get().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!m_window) {
        Log::Error("No window: {}", SDL_GetError());
        return;
    }
    m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Second try for machines without a usable accelerated driver.
    if (!m_renderer) m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_renderer) {
        Log::Error("No renderer for the window: {}", SDL_GetError());
        return;
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    m_shaper = std::make_shared<TtfTextShaper>();
    // Installed only once a renderer exists, so the destructor clears the current shaper only if
    // m_shaper was made.
    TextShaper::SetCurrent(m_shaper);
    m_drawer = std::make_unique<SdlDrawer>(m_renderer, m_shaper);
    SDL_RendererInfo info{};
    // Asks the renderer itself, since the first request may also have ended in a software one.
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    int w = 0, h = 0;
    // Gives the screen a size before the first PumpEvents, in output pixels and not in window
    // points.
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    Screen::SetSize(w, h);
}

WindowRenderBackend::~WindowRenderBackend() {
    m_drawer.reset();
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_shaper) TextShaper::SetCurrent(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowRenderBackend::Draw(const DrawList& list) {
    if (!m_drawer) return;
    // Without a GPU SDL draws into the window's surface, and so can the drawer; a resize replaces the
    // surface, so it is asked for every frame.
    if (m_software) m_drawer->SetTarget(SDL_GetWindowSurface(m_window));
    m_drawer->Draw(list);
    SDL_RenderPresent(m_renderer);
    ++m_frames;
    // Taken after the present, so a wait for vsync counts as part of the frame already spent.
    m_lastFrameTicks = SDL_GetTicks();
}

void WindowRenderBackend::Unchanged() {
    // The window keeps its picture; wait out the rest of a 60 Hz frame instead of spinning.
    const unsigned frame = 16, spent = SDL_GetTicks() - m_lastFrameTicks;
    if (spent < frame) SDL_Delay(frame - spent);
    m_lastFrameTicks = SDL_GetTicks();
}

bool WindowRenderBackend::SaveScreenshot(const std::string& path) {
    if (!m_renderer) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    // The format asked for must match that of the surface, as SDL writes straight into its pixels.
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ok = ok && IMG_SavePNG(s, path.c_str()) == 0;
    // SDL_image reports through SDL's own error text, so this covers both the reading and the
    // writing.
    if (!ok) Log::Error("Screenshot '{}' could not be written: {}", path, SDL_GetError());
    SDL_FreeSurface(s);
    return ok;
}

// False means stop: the user asked to quit, or there is no renderer.
bool WindowRenderBackend::PumpEvents() {
    if (!m_renderer) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    int winW = 0, winH = 0;
    SDL_GetWindowSize(m_window, &winW, &winH);
    // Mouse coordinates are in window points; the screen is in output pixels (they differ on high-DPI).
    const float sx = winW > 0 ? static_cast<float>(w) / winW : 1.0f;
    const float sy = winH > 0 ? static_cast<float>(h) / winH : 1.0f;
    SDL_Event e;
    bool keepGoing = true;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still handled.
                keepGoing = false;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    // Remembered because motion events below must also say whether the pointer is
                    // down.
                    m_held = e.type == SDL_MOUSEBUTTONDOWN;
                    // SDL counts y from the top and the screen from the bottom: with h = 1872 and
                    // sy = 2, a mouse y of 10 becomes 1852.
                    Input::QueuePointer({e.button.x * sx, h - e.button.y * sy}, m_held);
                }
                break;
            case SDL_MOUSEMOTION:
                Input::QueuePointer({e.motion.x * sx, h - e.motion.y * sy}, m_held);
                break;
            case SDL_MOUSEWHEEL: {
                // Notches, away from the player and to the right positive, whatever the system's setting.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Input::QueueScroll(
                    {flip * static_cast<float>(e.wheel.x), flip * static_cast<float>(e.wheel.y)});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                KeyCode key = KeyCode::None;
                // Keys that mean the same to the game share one code: both Enter keys give Return,
                // both Shift keys LeftShift.
                switch (e.key.keysym.sym) {
                    case SDLK_SPACE:
                        key = KeyCode::Space;
                        break;
                    case SDLK_ESCAPE:
                        key = KeyCode::Escape;
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        key = KeyCode::Return;
                        break;
                    case SDLK_BACKSPACE:
                        key = KeyCode::Backspace;
                        break;
                    case SDLK_DELETE:
                        key = KeyCode::Delete;
                        break;
                    case SDLK_LEFT:
                        key = KeyCode::LeftArrow;
                        break;
                    case SDLK_RIGHT:
                        key = KeyCode::RightArrow;
                        break;
                    case SDLK_HOME:
                        key = KeyCode::Home;
                        break;
                    case SDLK_END:
                        key = KeyCode::End;
                        break;
                    case SDLK_LSHIFT:
                    case SDLK_RSHIFT:
                        key = KeyCode::LeftShift;
                        break;
                    default:
                        break;
                }
                // Other keys are dropped here; the characters they type still arrive as
                // SDL_TEXTINPUT.
                if (key == KeyCode::None) break;
                // Repeats are queued apart, so that holding a key does not look like pressing it
                // again and again.
                if (down && e.key.repeat)
                    Input::QueueKeyRepeat(key);
                else
                    Input::QueueKey(key, down);
                break;
            }
            case SDL_TEXTINPUT:
                // SDL delivers UTF-8 here, and one event may hold more than one byte or character.
                Input::QueueText(e.text.text);
                break;
            // A minimised or unfocused window, or the system sending the app away, pauses the game's
            // services (the SDK among them) until the window is back.
            case SDL_WINDOWEVENT:
                // The picture may be gone (uncovered, resized, restored): draw the next frame again.
                Invalidate();
                // One action can send several of these, such as a focus loss and then a minimise,
                // so the same pause state may be queued more than once.
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::QueuePause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::QueuePause(false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                Application::QueuePause(true);
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                Application::QueuePause(false);
                break;
            default:
                break;
        }
    }
    // Typed text reaches the game only while a text field has the focus.
    if (Input::TextInputWanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (Input::TextInputWanted())
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
    // The same w and h that scaled the pointer above, so positions and screen size agree within
    // one call.
    Screen::SetSize(w, h);  // the safe area follows the window
    return keepGoing;
}

}  // namespace plat
