/*
 * Sets up an archive for saving or loading, and logs and counts problems under the path of the
 * field.
 */
#include "platform/serial/Archive.h"

#include "platform/core/Log.h"

namespace plat {

std::string Archive::Context::PathText() const {
    std::string text;
    for (const auto& segment : path) {
        // Index segments join without a dot: items, [2], id gives items[2].id. Segments after the
        // first must not be empty, because front() reads them.
        if (!text.empty() && segment.front() != '[') text += '.';
        text += segment;
    }
    return text.empty() ? "(root)" : text;
}

void Archive::Context::Warn(std::string_view what) {
    ++warnings;
    Log::Warning("Saved field '{}' {}", PathText(), what);
}

Archive::Archive(nlohmann::json& target, Context& context)
    : m_mode(Mode::Save), m_target(&target), m_context(context) {
    // An object keeps the fields it has; any other value is replaced.
    if (!m_target->is_object()) *m_target = nlohmann::json::object();
}

Archive::Archive(const nlohmann::json& source, Context& context)
    : m_mode(Mode::Load), m_source(&source), m_context(context) {}

}  // namespace plat
