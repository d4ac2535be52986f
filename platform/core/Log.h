#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Levels of the framework log; the engine console maps onto Debug, Warning and Error.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4, None = 5 };

// The one log of the process: UTF-8 lines to stderr, filtered by level, with optional capture sinks
// (tests read what was logged through them).
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view channel, std::string_view message)>;

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static LogLevel ParseLevel(std::string_view name);  // "debug", "info", ... ; unknown gives Info
    static const char* LevelName(LogLevel level);

    // Sinks see every line, whatever the level filter says.
    static int AddSink(Sink sink);
    static void RemoveSink(int handle);

    static void Write(LogLevel level, std::string_view channel, std::string_view message);

    // The framework's log.
    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, "framework", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, "framework", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, "framework", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, "framework", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Fatal(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Fatal, "framework", fmt::format(f, std::forward<A>(a)...));
    }
};

// The engine's console log (debug lines, and the warnings and errors of data modules and caches).
class Console {
public:
    template <class... A>
    static void Log(fmt::format_string<A...> f, A&&... a) {
        plat::Log::Write(LogLevel::Debug, "console", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void LogWarning(fmt::format_string<A...> f, A&&... a) {
        plat::Log::Write(LogLevel::Warning, "console", fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void LogError(fmt::format_string<A...> f, A&&... a) {
        plat::Log::Write(LogLevel::Error, "console", fmt::format(f, std::forward<A>(a)...));
    }
};

// Collects log lines while alive; for tests and for the autoplay driver's "expect log".
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string channel;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    int m_handle;
    std::vector<Line> m_lines;
};

}  // namespace plat
