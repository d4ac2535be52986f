/*
 * Reads a JSON document from a save file on first use and looks up its entries by key. Lookups go
 * through EnsureRead, which reads once and records in m_status which copy served or why none did;
 * Reset makes the next lookup read again.
 */
#include "platform/serial/KeyValueFile.h"

#include <algorithm>

namespace plat {

KeyValueFile::KeyValueFile(std::filesystem::path path) : m_file(std::move(path)) {}

void KeyValueFile::Reset() {
    m_read = false;
    m_document = nlohmann::json::object();
    m_status = LoadStatus::Missing;
    m_lastWarnings = 0;
}

void KeyValueFile::EnsureRead() {
    if (m_read) return;
    // Set before reading, so a failed read is not repeated at every lookup.
    m_read = true;
    auto result = m_file.Read();
    switch (result.source) {
        case SaveFile::Source::Main:
            m_status = LoadStatus::Loaded;
            break;
        case SaveFile::Source::Backup:
            m_status = LoadStatus::LoadedFromBackup;
            break;
        case SaveFile::Source::None:
            // A newer format is reported ahead of damage.
            m_status = result.newerFormat ? LoadStatus::NewerFormat
                       : result.Damaged() ? LoadStatus::Damaged
                                          : LoadStatus::Missing;
            break;
    }
    m_document =
        result.source == SaveFile::Source::None ? nlohmann::json::object() : std::move(result.document);
}

// The pointer leads into m_document, so it must not be used after Reset.
const nlohmann::json* KeyValueFile::Entry(std::string_view key) {
    EnsureRead();
    auto it = m_document.find(std::string(key));
    return it == m_document.end() ? nullptr : &*it;
}

// The check returns an empty text to accept, else the reason. With key "player" and known field
// "level", a document without "player" passes, while an empty "player" object is refused.
void KeyValueFile::RequireObject(std::string key, std::vector<std::string> knownFields) {
    m_file.SetCheck([key = std::move(key), known = std::move(knownFields)](const nlohmann::json& document) {
        auto it = document.find(key);
        if (it == document.end()) return std::string();
        if (!it->is_object()) return "\"" + key + "\" is not an object";
        if (known.empty() || std::any_of(known.begin(), known.end(),
                                         [&](const std::string& field) { return it->contains(field); }))
            return std::string();
        return "\"" + key + "\" holds no known field";
    });
}

bool KeyValueFile::HasKey(std::string_view key) {
    return Entry(key) != nullptr;
}

}  // namespace plat
