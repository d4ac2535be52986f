#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial/Archive.h"
#include "platform/serial/SaveFile.h"

namespace plat {

// The key/value object serialiser: saves object graphs under keys into one named file and loads them
// back. A missing file or key gives the default and writes nothing; a stored record is read into a
// freshly built one, so fields missing from the file keep their constructor defaults.
class KeyValueFile {
public:
    // NewerFormat: no save this game can read, and the newer one is kept untouched.
    enum class LoadStatus { Missing, Loaded, LoadedFromBackup, Damaged, NewerFormat };

    explicit KeyValueFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return m_file.Path(); }
    SaveFile& File() { return m_file; }

    bool HasKey(std::string_view key);
    // A file whose entry under `key` is there but not an object is damage: the backup is tried. So is one
    // whose entry holds none of `knownFields`, when they are given: no layout this game wrote looks so.
    void RequireObject(std::string key, std::vector<std::string> knownFields = {});
    // The same, with the fields of the record T as the known ones.
    template <SerialRecord T>
    void RequireRecord(std::string key) {
        RequireObject(std::move(key), SerialFieldNames<T>());
    }

    // Reads the entry into `target` (which the caller builds with its default constructor); false when
    // there is no entry, with `target` untouched.
    template <class T>
    bool LoadInto(std::string_view key, T& target) {
        const nlohmann::json* entry = Entry(key);
        if (!entry) return false;
        Archive::Context context;
        context.path.emplace_back(key);
        if (!SerialLoad(*entry, target, context)) {
            context.Warn("has the wrong type; the default is used");
            return false;
        }
        m_lastWarnings = context.warnings;
        return true;
    }

    // The stored value, or `defaultValue` when there is none.
    template <class T>
    T Load(std::string_view key, T defaultValue) {
        if (!Entry(key)) return defaultValue;
        T made{};
        return LoadInto(key, made) ? made : defaultValue;
    }

    template <class T>
    bool Save(std::string_view key, T& value) {
        EnsureRead();
        Archive::Context context;
        m_document[std::string(key)] = SerialSave(value, context);
        return m_file.Write(m_document);
    }

    // How the last read of the file went (Damaged: both the save and its backup were unusable).
    LoadStatus LastStatus() const { return m_status; }
    int LastWarnings() const { return m_lastWarnings; }
    // Forgets what was read, so the next load reads the file again.
    void Reset();

private:
    void EnsureRead();
    const nlohmann::json* Entry(std::string_view key);

    SaveFile m_file;
    bool m_read = false;
    nlohmann::json m_document = nlohmann::json::object();
    LoadStatus m_status = LoadStatus::Missing;
    int m_lastWarnings = 0;
};

}  // namespace plat
