/*
 * Sends each log line to the registered sinks first, then prints it to stderr if its level passes
 * the filter. One process-wide state holds the level, the sinks and the mutex that guards writing
 * and sink changes. LogCapture is a sink with a lifetime: it registers on construction, stores
 * copies of the lines it receives, and unregisters on destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace plat {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    int nextHandle = 1;
    // Keyed by rising handles, so sinks are called in the order they were added.
    std::map<int, Log::Sink> sinks;
};

// Built on first use, so code that logs during static initialization finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}

LogLevel Log::ParseLevel(std::string_view name) {
    if (name == "debug") return LogLevel::Debug;
    if (name == "info") return LogLevel::Info;
    if (name == "warning" || name == "warn") return LogLevel::Warning;
    if (name == "error") return LogLevel::Error;
    if (name == "fatal") return LogLevel::Fatal;
    if (name == "none" || name == "off") return LogLevel::None;
    return LogLevel::Info;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Fatal:
            return "fatal";
        case LogLevel::None:
            return "none";
    }
    return "?";
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    int handle = State().nextHandle++;
    State().sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::RemoveSink(int handle) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(handle);
}

// Sinks are called with the mutex held, so a sink must not log, add or remove sinks itself: the
// mutex is not recursive.
void Log::Write(LogLevel level, std::string_view channel, std::string_view message) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& [handle, sink] : state.sinks) sink(level, channel, message);
    // With the filter at Warning (2), Info (1) is dropped here and Error (3) is printed. A filter
    // of None (5) silences stderr entirely.
    if (level < state.level || level == LogLevel::None) return;
    // The views need not end in a null character, so their lengths are passed explicitly.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", LevelName(level), static_cast<int>(channel.size()),
                 channel.data(), static_cast<int>(message.size()), message.data());
}

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the capture must stay at its address until the
    // destructor removes it.
    m_handle = Log::AddSink([this](LogLevel level, std::string_view channel, std::string_view message) {
        m_lines.push_back({level, std::string(channel), std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(m_handle);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const Line& line : m_lines)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (const Line& line : m_lines)
        if (line.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace plat
