#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Parses JSON keeping every object member in file order, repeated keys included: a repeated key stays as a
// second member (iteration with items() sees both; find() and operator[] see the first), and its location
// is listed in Duplicates() as a JSON pointer ("/0/dic/Key"). Loaders that must refuse repeated keys walk the
// members in order and stop at the repeat. Malformed text gives false, an error text and a logged error.
class JsonOrderedReader {
public:
    bool Parse(std::string_view text, std::string_view what = "json");

    const nlohmann::ordered_json& Root() const { return m_root; }
    const std::vector<std::string>& Duplicates() const { return m_duplicates; }
    const std::string& Error() const { return m_error; }

private:
    nlohmann::ordered_json m_root;
    std::vector<std::string> m_duplicates;
    std::string m_error;
};

}  // namespace plat
