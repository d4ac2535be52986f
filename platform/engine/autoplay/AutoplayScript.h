#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/Vector2.h"

namespace plat {

class GameObject;

// Drives the game through its UI from a script, one command a line ("#" at the start of a word starts a
// comment; a script needs at least one command; waits and timeouts are at most a day):
//   wait SECONDS                  real seconds
//   wait-frames N
//   wait-object PATH [TIMEOUT]    until an active object is at PATH ("Root/Child/Button")
//   wait-log TEXT... [@TIMEOUT]   until a log line holds TEXT (since the script started)
//   tap PATH                      press and release at the centre of the object (through the raycaster);
//                                 a first name that is no root names the first active object so called
//   tap-at X Y                    the same at a screen point (pixels, origin bottom left)
//   drag PATH_OR_X,Y PATH_OR_X,Y [SECONDS]
//   expect-form NAME [TIMEOUT]    until the form NAME is open;  expect-no-form NAME [TIMEOUT]: until closed
//   expect-log TEXT...            a log line holds TEXT now
//   screenshot NAME
//   check-layout                  logs each layout fault of the open screens as an error and goes on
//   quit [CODE]
// A failed expectation or a timeout (default 10 s of real time) logs an error and quits with code 3.
class AutoplayScript {
public:
    struct Host {
        std::function<bool(const std::string& formName)> isFormOpen;  // null: expect-form fails
        std::function<bool(const std::string& name)> screenshot;      // null: logged and skipped
        std::function<void(int code)> quit;                           // null: MainLoop::RequestQuit
        std::function<std::vector<std::string>()> layoutFaults;       // null: check-layout is skipped
    };
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;
    };

    // Null (logged, naming the line) when the text has an unknown command or bad arguments.
    static std::optional<AutoplayScript> Parse(const std::string& text, const std::string& fileName);
    static std::optional<AutoplayScript> Load(const std::string& path);

    // Runs the script from the loop's Input phase (before input is applied), one step per frame.
    void Attach(MainLoop& loop, Host host);
    void Detach();
    bool Finished() const { return m_index >= m_commands.size(); }
    const std::vector<Command>& Commands() const { return m_commands; }

    // The object at a path whose first name is a root object of any loaded scene; inactive ones don't count.
    static GameObject* FindActive(const std::string& path);
    // The screen point of an object: the centre of its rectangle, or of its transform position.
    static Vector2 ScreenPointOf(const GameObject* object);

private:
    void Step(const FrameTime& time);
    bool Run(const Command& c, const FrameTime& time);  // true when the command is done
    void Fail(const Command& c, const std::string& why);
    std::optional<Vector2> PointOf(const std::string& where) const;

    std::string m_fileName;
    std::vector<Command> m_commands;
    std::size_t m_index = 0;
    double m_commandStart = -1;  // real time the current command began
    int m_framesWaited = 0;
    int m_dragStep = -1;
    Host m_host;
    MainLoop* m_loop = nullptr;
    int m_handle = 0;
    std::shared_ptr<LogCapture> m_log;
};

}  // namespace plat
