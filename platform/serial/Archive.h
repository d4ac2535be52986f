#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// One visit function per record serves both directions:
//     void Visit(plat::Archive& ar) { ar.Field("id", id); ar.Field("level", level); }
// Saving builds a JSON object field by field. Loading overwrites only the fields present in the source,
// so a field missing from the file keeps its constructor default, unknown fields are ignored, and a field
// of the wrong type keeps its default with a warning instead of failing the whole load.
class Archive {
public:
    enum class Mode { Save, Load };

    // Shared by every nested archive of one save or load: where we are, and what went wrong.
    struct Context {
        std::vector<std::string> path;
        int warnings = 0;
        std::string PathText() const;
        void Warn(std::string_view what);
    };

    // A saving archive writes into `target` (made an object).
    Archive(nlohmann::json& target, Context& context);
    // A loading archive reads from `source`, which must be an object.
    Archive(const nlohmann::json& source, Context& context);

    bool IsLoading() const { return m_mode == Mode::Load; }
    bool IsSaving() const { return m_mode == Mode::Save; }
    Context& GetContext() { return m_context; }

    template <class T>
    void Field(std::string_view name, T& value);

private:
    Mode m_mode;
    nlohmann::json* m_target = nullptr;
    const nlohmann::json* m_source = nullptr;
    Context& m_context;
};

}  // namespace plat

#include "platform/serial/SerialCodec.h"
