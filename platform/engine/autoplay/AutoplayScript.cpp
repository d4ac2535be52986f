/*
 * Plays a text script of commands against the running game. Parse() splits the text into lines and
 * checks each verb, its argument count and its values, so Run() can index and convert arguments
 * without checking again. Once attached, Step() is called in the input phase and works on one
 * command at a time, calling Run() each frame until it reports completion. A failure or a quit
 * moves the index past the last command and asks the host, or else the loop, to end.
 */
#include "platform/engine/autoplay/AutoplayScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

#include "platform/core/FileReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace plat {
namespace {

constexpr double kDefaultTimeout = 10.0;
// No wait or timeout is longer: a script that would wait past a day is a script that never ends.
constexpr double kMaxSeconds = 86400.0;
constexpr int kFailureExitCode = 3;
constexpr std::uint64_t kMaxScriptBytes = 1 << 20;

// Inclusive bounds on the words after the verb.
struct Arity {
    std::size_t min, max;
};
// The verbs Parse() accepts. A new one also needs a branch in Run(), which otherwise reports it as
// done at once, and a check in CheckValues() if its arguments have a range.
const std::map<std::string, Arity>& Verbs() {
    static const std::map<std::string, Arity> verbs = {
        {"wait", {1, 1}},         {"wait-frames", {1, 1}}, {"wait-object", {1, 2}},
        {"wait-log", {1, 64}},    {"tap", {1, 1}},         {"tap-at", {2, 2}},
        {"drag", {2, 3}},         {"expect-form", {1, 2}}, {"expect-no-form", {1, 2}},
        {"expect-log", {1, 64}},  {"screenshot", {1, 1}},  {"quit", {0, 1}},
        {"check-layout", {0, 0}},
    };
    return verbs;
}

// A finite number; "nan", "inf" and "1e999" are not (a wait on them would never end).
bool IsNumber(const std::string& s, double* out = nullptr) {
    // Tested first, since strtod stops at the end of an empty string just as it does after a full
    // match. "12s" is refused below because parsing stops at the "s". On failure `out` is left
    // untouched, which the timeout helpers rely on to keep their default.
    if (s.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return false;
    if (out) *out = v;
    return true;
}

// Stricter than IsNumber(): "2.0", "1e3", "+5" and values that overflow are refused, because Run()
// later reads these arguments with atoi.
bool IsWholeNumberIn(const std::string& s, long long low, long long high) {
    if (s.empty()) return false;
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size() && v >= low && v <= high;
}

// Why the arguments of a known command are not valid values ("needs ..., not '...'"); empty when they are.
std::string CheckValues(const AutoplayScript::Command& c) {
    const auto& a = c.args;
    auto refuse = [](const char* want, const std::string& value) {
        return fmt::format("needs {}, not '{}'", want, value);
    };
    bool numeric = c.verb == "wait" || c.verb == "wait-frames" || c.verb == "tap-at" || c.verb == "quit";
    if (numeric)
        for (const auto& v : a)
            if (!IsNumber(v)) return refuse("numbers", v);
    auto duration = [](const std::string& v) {
        double seconds = 0;
        return IsNumber(v, &seconds) && seconds >= 0;
    };
    // Only meaningful after duration() has accepted the text as a number.
    auto withinADay = [](const std::string& v) { return std::strtod(v.c_str(), nullptr) <= kMaxSeconds; };
    const char* seconds = "a timeout in seconds (finite, not negative)";
    const char* day = "at most a day (86400 seconds)";
    // Why a duration is refused, with `what` it should have been; empty when it serves.
    auto checkDuration = [&](const char* what, const std::string& v, const std::string& shown) {
        if (!duration(v)) return refuse(what, shown);
        if (!withinADay(v)) return refuse(day, shown);
        return std::string();
    };
    if (c.verb == "wait") return checkDuration("seconds that are not negative", a[0], a[0]);
    if (c.verb == "wait-frames" && !IsWholeNumberIn(a[0], 0, std::numeric_limits<int>::max()))
        return refuse("a whole number of frames from 0 to 2147483647", a[0]);
    if (c.verb == "quit" && !a.empty() && !IsWholeNumberIn(a[0], 0, 255))
        return refuse("an exit code from 0 to 255", a[0]);
    bool timed = c.verb == "wait-object" || c.verb == "expect-form" || c.verb == "expect-no-form";
    if (timed && a.size() > 1) return checkDuration(seconds, a[1], a[1]);
    if (c.verb == "drag" && a.size() > 2) return checkDuration(seconds, a[2], a[2]);
    // "@" and a number ends the text with a timeout; "@nan" or "@-1" must not pass as text.
    const std::string last = a.empty() ? std::string() : a.back();
    // "@5" is checked as a timeout, while "@" alone and "@home" stay text. strtod does read "@nan"
    // to its end, so that one reaches the check and is refused.
    if (c.verb == "wait-log" && last.size() > 1 && last[0] == '@') {
        char* end = nullptr;
        std::strtod(last.c_str() + 1, &end);
        if (*end == '\0') return checkDuration(seconds, last.substr(1), last);
    }
    return {};
}

// A missing argument keeps the default.
double TimeoutOf(const std::vector<std::string>& args, std::size_t index) {
    double t = kDefaultTimeout;
    if (args.size() > index) IsNumber(args[index], &t);
    return t;
}

// "wait-log" text with an optional trailing "@SECONDS".
std::string LogTextOf(const std::vector<std::string>& args, double* timeout) {
    // Turns "level", "done", "@5" into the text "level done" and a timeout of 5. Words are joined
    // by single spaces, so runs of spaces in the script do not survive.
    std::vector<std::string> words = args;
    *timeout = kDefaultTimeout;
    if (!words.empty() && words.back().size() > 1 && words.back()[0] == '@' &&
        IsNumber(words.back().substr(1), timeout))
        words.pop_back();
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) text += (i ? " " : "") + words[i];
    return text;
}

}  // namespace

// All or nothing: the first bad line rejects the whole script with its file and line in the log,
// so a typo near the end is found before anything is played.
std::optional<AutoplayScript> AutoplayScript::Parse(const std::string& text, const std::string& fileName) {
    AutoplayScript script;
    script.m_fileName = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A "#" that starts a word starts a comment; one inside a word ("wait-log a#b") is text.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line.erase(i);
                break;
            }
        }
        std::istringstream words(line);
        Command c;
        c.line = number;
        // Blank and comment-only lines are skipped but still counted, which keeps reported line
        // numbers true to the file.
        if (!(words >> c.verb)) continue;
        for (std::string w; words >> w;) c.args.push_back(w);
        auto verb = Verbs().find(c.verb);
        if (verb == Verbs().end()) {
            Log::Error("{}:{}: unknown autoplay command '{}'.", fileName, number, c.verb);
            return std::nullopt;
        }
        if (c.args.size() < verb->second.min || c.args.size() > verb->second.max) {
            Log::Error("{}:{}: '{}' takes {} to {} arguments.", fileName, number, c.verb, verb->second.min,
                       verb->second.max);
            return std::nullopt;
        }
        if (std::string why = CheckValues(c); !why.empty()) {
            Log::Error("{}:{}: '{}' {}.", fileName, number, c.verb, why);
            return std::nullopt;
        }
        script.m_commands.push_back(std::move(c));
    }
    // A script without a command would leave the game running with nothing to end it.
    if (script.m_commands.empty()) {
        Log::Error("{}: the autoplay script has no commands.", fileName);
        return std::nullopt;
    }
    return script;
}

// Files over the size limit or unreadable give no script, with the reason logged.
std::optional<AutoplayScript> AutoplayScript::Load(const std::string& path) {
    std::string text, error;
    if (FileReader::ReadRegular(path, kMaxScriptBytes, text, error) != FileReader::Outcome::Read) {
        Log::Error("Can not read autoplay script '{}': {}.", path, error);
        return std::nullopt;
    }
    return Parse(text, path);
}

// The handler captures `this`, so the script must stay at the same address until Detach(). The
// position in the script is not reset: attaching again goes on from the current command.
void AutoplayScript::Attach(MainLoop& loop, Host host) {
    Detach();
    m_host = std::move(host);
    m_loop = &loop;
    m_log = std::make_shared<LogCapture>();
    // Before the engine applies this frame's input, so a tap queued here is seen in the same frame.
    m_handle = loop.AddPhaseHandler(
        FramePhase::Input, "autoplay", [this](const FrameTime& t) { Step(t); }, -100);
}

void AutoplayScript::Detach() {
    if (m_loop) m_loop->RemovePhaseHandler(m_handle);
    // Makes a second Detach() do nothing.
    m_loop = nullptr;
}

// Resolves "HUD/Menu/Play" in two passes: first with "HUD" as a scene root, then with "HUD" as any
// object below the roots. In both, the rest of the path is looked up with Transform::Find(), and
// only an object active in the hierarchy counts; an inactive match does not end the search.
GameObject* AutoplayScript::FindActive(const std::string& path) {
    std::string rootName = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (const auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (root->name() != rootName) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    // Not a root: the first active object of that name below the roots (a screen inside its UI group).
    std::vector<Transform*> queue;
    for (const auto& scene : World::Instance().scenes())
        for (GameObject* root : scene->GetRootGameObjects()) queue.push_back(root->transform());
    // Breadth first, so the match nearest to the roots wins. The list grows while it is walked,
    // hence the index instead of iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Transform* at = queue[i];
        // Nothing below an inactive object can be active, so its whole branch is skipped.
        if (!at->gameObject()->activeInHierarchy()) continue;
        // Roots were tried in the first pass.
        if (at->parent() && at->gameObject()->name() == rootName) {
            Transform* t = rest.empty() ? at : at->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        for (int c = 0; c < at->childCount(); ++c) queue.push_back(at->GetChild(c));
    }
    return nullptr;
}

// A rectangle gives the midpoint of corners 0 and 2: (100, 40) and (300, 80) give (200, 60). Other
// objects give their world position as it is, with no camera conversion here.
Vector2 AutoplayScript::ScreenPointOf(const GameObject* object) {
    if (auto* rect = dynamic_cast<const RectTransform*>(object->transform())) {
        auto corners = rect->GetWorldCorners();
        return Vector2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    }
    Vector3 p = object->transform()->position();
    return Vector2(p.x, p.y);
}

// "120,45" is a point; if either side of the first comma is not a number, as in "12,door", the
// whole text is taken as an object path.
std::optional<Vector2> AutoplayScript::PointOf(const std::string& where) const {
    auto comma = where.find(',');
    double x, y;
    if (comma != std::string::npos && IsNumber(where.substr(0, comma), &x) &&
        IsNumber(where.substr(comma + 1), &y))
        return Vector2(static_cast<float>(x), static_cast<float>(y));
    if (GameObject* o = FindActive(where)) return ScreenPointOf(o);
    return std::nullopt;
}

void AutoplayScript::Fail(const Command& c, const std::string& why) {
    Log::Error("{}:{}: autoplay '{}' failed: {}", m_fileName, c.line, c.verb, why);
    // Past the last command, so later frames do nothing while the quit request takes effect.
    m_index = m_commands.size();
    if (m_host.quit)
        m_host.quit(kFailureExitCode);
    else if (m_loop)
        m_loop->RequestQuit(kFailureExitCode);
}

// Starts and runs a command in the same frame, but the next command waits for the following frame.
// "wait-frames 2" sees counts 0, 1 and 2 and so finishes on its third call.
void AutoplayScript::Step(const FrameTime& time) {
    if (Finished()) return;
    const Command& c = m_commands[m_index];
    // Negative means the current command has not begun; its clock, frame count and drag step are
    // then set up.
    if (m_commandStart < 0) {
        m_commandStart = time.realTime;
        m_framesWaited = 0;
        m_dragStep = -1;
        Log::Info("autoplay {}:{}: {}", m_fileName, c.line, c.verb);
    }
    if (Run(c, time)) {
        ++m_index;
        m_commandStart = -1;
    } else {
        ++m_framesWaited;
    }
}

// True means done, false means call again next frame. Branches that fail also return false: Fail()
// has already moved the index, and true would make Step() push it beyond the end.
bool AutoplayScript::Run(const Command& c, const FrameTime& time) {
    double elapsed = time.realTime - m_commandStart;
    const auto& a = c.args;
    if (c.verb == "wait") return elapsed >= std::atof(a[0].c_str());
    if (c.verb == "wait-frames") return m_framesWaited >= std::atoi(a[0].c_str());
    if (c.verb == "wait-object") {
        if (FindActive(a[0])) return true;
        // Strictly greater, so a timeout of 0 does not fail on the command's first frame, where
        // the elapsed time is 0.
        if (elapsed > TimeoutOf(a, 1)) Fail(c, "no active object at '" + a[0] + "'");
        return false;
    }
    if (c.verb == "wait-log" || c.verb == "expect-log") {
        double timeout;
        std::string text = LogTextOf(a, &timeout);
        if (m_log->Contains(text)) return true;
        // "expect-log" fails on its first look, while "wait-log" keeps looking until the timeout.
        // Both drop a trailing "@SECONDS" from the text they search for.
        if (c.verb == "expect-log" || elapsed > timeout) Fail(c, "no log line holds '" + text + "'");
        return false;
    }
    // Does not wait: the object must be active in this very frame, so a script that opens
    // something first needs a "wait-object" before the tap.
    if (c.verb == "tap") {
        GameObject* o = FindActive(a[0]);
        if (!o) {
            Fail(c, "no active object at '" + a[0] + "'");
            return false;
        }
        Input::QueueTap(ScreenPointOf(o));
        return true;
    }
    if (c.verb == "tap-at") {
        Input::QueueTap(Vector2(static_cast<float>(std::atof(a[0].c_str())),
                                static_cast<float>(std::atof(a[1].c_str()))));
        return true;
    }
    if (c.verb == "drag") {
        // Looked up again each frame, so the drag follows ends that move and fails if one
        // disappears midway.
        auto from = PointOf(a[0]), to = PointOf(a[1]);
        if (!from || !to) {
            Fail(c, "drag ends not found");
            return false;
        }
        double seconds = a.size() > 2 ? std::atof(a[2].c_str()) : 0.3;
        // Counted in frames at a nominal 60 per second: 0.5 seconds gives steps 0 to 30, which is
        // 31 frames, and a slower frame rate stretches the drag. At least 2 steps keep one move
        // between the first and last point even for a duration of 0.
        int steps = std::max(2, static_cast<int>(seconds * 60));
        ++m_dragStep;
        float k = std::min(1.0f, static_cast<float>(m_dragStep) / steps);
        Vector2 p(from->x + (to->x - from->x) * k, from->y + (to->y - from->y) * k);
        // The last step reaches the end point exactly, as `k` is 1 there, and is the one that
        // passes false to QueuePointer().
        bool last = m_dragStep >= steps;
        Input::QueuePointer(p, !last);
        return last;
    }
    if (c.verb == "expect-form" || c.verb == "expect-no-form") {
        // Without the host's callback the answer can never come, so this fails at once instead of
        // running into the timeout.
        if (!m_host.isFormOpen) {
            Fail(c, "this run can not tell open forms");
            return false;
        }
        // One branch serves both verbs: it waits until the form's state equals the wanted one.
        bool want = c.verb == "expect-form";
        if (m_host.isFormOpen(a[0]) == want) return true;
        if (elapsed > TimeoutOf(a, 1))
            Fail(c, "form '" + a[0] + (want ? "' is not open" : "' is still open"));
        return false;
    }
    // A picture that is not written only warns; the script goes on.
    if (c.verb == "screenshot") {
        if (!m_host.screenshot || !m_host.screenshot(a[0]))
            Log::Warning("autoplay: screenshot '{}' not written.", a[0]);
        return true;
    }
    if (c.verb == "check-layout") {
        if (!m_host.layoutFaults) {
            Log::Warning("autoplay: check-layout skipped: nothing checks the layout.");
            return true;
        }
        // Each fault is logged as an error, but the command still completes and the exit code is
        // not changed here.
        for (const std::string& fault : m_host.layoutFaults())
            Log::Error("{}:{}: layout: {}", m_fileName, c.line, fault);
        return true;
    }
    if (c.verb == "quit") {
        int code = a.empty() ? 0 : std::atoi(a[0].c_str());
        m_index = m_commands.size();
        if (m_host.quit)
            m_host.quit(code);
        else if (m_loop)
            m_loop->RequestQuit(code);
        // Not true, since the index already stands at the end and Step() would raise it once more.
        return false;
    }
    return true;
}

}  // namespace plat
