/*
 * Keeps settings in one JSON object in memory and moves them to and from a file through SaveFile.
 * Getters look a key up with Find and fall back to the default when the stored type does not fit;
 * setters replace the value and mark the store dirty. m_mutex guards the values and both flags,
 * and file access happens outside it. m_values is a JSON object at all times, which the key
 * lookups rely on.
 */
#include "platform/framework/setting/SettingStore.h"

#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/serial/SaveFile.h"

namespace plat {
namespace {
// The file is JSON, which holds only UTF-8: broken sequences become U+FFFD rather than failing the save.
std::string Utf8Safe(const std::string& text) {
    // Dumping with the replace handler swaps broken bytes for U+FFFD, and parsing turns the result
    // back into plain text. The bytes 'a', 0xFF, 'b' come back as 'a', U+FFFD, 'b'; valid text is
    // unchanged.
    std::string dumped = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nlohmann::json::parse(dumped).get<std::string>();
}
}  // namespace

SettingStore::SettingStore(std::filesystem::path file) : m_file(std::move(file)) {
    Load();
}

void SettingStore::Load() {
    // Starts as an empty object, which is what remains without a file path, when nothing could be
    // read, or when the document is not an object.
    nlohmann::json values = nlohmann::json::object();
    if (!m_file.empty()) {
        SaveFile file(m_file);
        SaveFile::ReadResult read = file.Read();
        if (read.source != SaveFile::Source::None && read.document.is_object())
            values = std::move(read.document);
    }
    // Locked only after reading, so other threads can use the old values during the file access.
    std::lock_guard lock(m_mutex);
    m_values = std::move(values);
    m_dirty = false;
}

void SettingStore::HoldWrites(bool hold) {
    std::lock_guard lock(m_mutex);
    m_held = hold;
}

bool SettingStore::WritesHeld() const {
    std::lock_guard lock(m_mutex);
    return m_held;
}

bool SettingStore::Save() {
    // Held writes count as success, but the dirty flag stays set so that a Save after the release
    // still has something to write.
    if (WritesHeld()) return true;
    if (m_file.empty()) {
        Log::Error("Settings have no file to be saved to.");
        return false;
    }
    nlohmann::json copy;
    {
        std::lock_guard lock(m_mutex);
        // Writing from a copy keeps getters and setters from waiting on the disk.
        copy = m_values;
    }
    std::error_code ec;
    // The error code overload does not throw on a file system error. The code is not examined; the
    // result of Save rests on Write.
    std::filesystem::create_directories(m_file.parent_path(), ec);
    if (!SaveFile(m_file).Write(copy)) return false;
    std::lock_guard lock(m_mutex);
    m_dirty = false;
    return true;
}

// The caller must already hold m_mutex, which is not recursive, and must finish with the pointer
// before releasing it, since a later change can invalidate it.
const nlohmann::json* SettingStore::Find(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &*it;
}

bool SettingStore::HasSetting(const std::string& key) const {
    std::lock_guard lock(m_mutex);
    return Find(key) != nullptr;
}

bool SettingStore::RemoveSetting(const std::string& key) {
    std::lock_guard lock(m_mutex);
    bool removed = m_values.erase(key) > 0;
    // Removing an absent key changes nothing and so does not make the store dirty.
    m_dirty = m_dirty || removed;
    return removed;
}

void SettingStore::RemoveAllSettings() {
    std::lock_guard lock(m_mutex);
    m_values = nlohmann::json::object();
    m_dirty = true;
}

int SettingStore::Count() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_values.size());
}

std::vector<std::string> SettingStore::GetAllSettingNames() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    // The JSON object is ordered by key, so the names come out sorted rather than in the order
    // they were set.
    for (auto it = m_values.begin(); it != m_values.end(); ++it) names.push_back(it.key());
    return names;
}

bool SettingStore::GetBool(const std::string& key, bool defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* v = Find(key);
    if (v && v->is_boolean()) return v->get<bool>();
    // Written as a number by an older store or by hand.
    if (v && v->is_number_integer()) return v->get<long long>() != 0;
    return defaultValue;
}

void SettingStore::SetBool(const std::string& key, bool value) {
    std::lock_guard lock(m_mutex);
    m_values[Utf8Safe(key)] = value;
    m_dirty = true;
}

int SettingStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* v = Find(key);
    if (v && v->is_number_integer()) {
        long long n = v->get<long long>();
        // A number outside the int range gives the default instead of a wrapped value: 3000000000
        // is above 2147483647, so it is refused.
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    }
    if (v && v->is_boolean()) return v->get<bool>() ? 1 : 0;
    return defaultValue;
}

void SettingStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(m_mutex);
    m_values[Utf8Safe(key)] = value;
    m_dirty = true;
}

float SettingStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* v = Find(key);
    // Integers are accepted too, so a value stored by SetInt as 3 reads as 3.0; a boolean gives
    // the default.
    if (v && v->is_number()) return static_cast<float>(v->get<double>());
    return defaultValue;
}

void SettingStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: such a value would not survive the file.
    if (!std::isfinite(value)) {
        // The earlier value under this key and the dirty flag are left as they were.
        Log::Warning("Setting '{}' refused a value that is not a finite number.", key);
        return;
    }
    std::lock_guard lock(m_mutex);
    m_values[Utf8Safe(key)] = static_cast<double>(value);
    m_dirty = true;
}

std::string SettingStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(m_mutex);
    const nlohmann::json* v = Find(key);
    if (v && v->is_string()) return v->get<std::string>();
    return defaultValue;
}

void SettingStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(m_mutex);
    m_values[Utf8Safe(key)] = Utf8Safe(value);
    m_dirty = true;
}

bool SettingStore::IsDirty() const {
    std::lock_guard lock(m_mutex);
    return m_dirty;
}

}  // namespace plat
