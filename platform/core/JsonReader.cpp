/*
 * Parses JSON under a nesting limit and, if asked, refuses repeated keys within an object. A
 * wrapper receives each parser event, applies its own checks and passes the event on to the
 * library's tree builder; returning false from an event ends the parse. The public overloads share
 * one template, so both kinds of tree follow the same rules, and the error text comes from
 * whichever check or syntax error stopped the parse.
 */
#include "platform/core/JsonReader.h"

#include <set>
#include <vector>

#include "platform/core/Log.h"

namespace plat {

namespace {

// Builds the tree with the library's own builder, counting the depth and the keys of each open object.
template <class Json>
class BoundedBuilder {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    // The false turns off exceptions in the library's builder; errors are reported through return
    // values and the error text.
    BoundedBuilder(Json& root, JsonReader::Options options) : m_dom(root, false), m_options(options) {}

    bool null() { return m_dom.null(); }
    bool boolean(bool v) { return m_dom.boolean(v); }
    bool number_integer(number_integer_t v) { return m_dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return m_dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) { return m_dom.number_float(v, s); }
    bool string(string_t& v) { return m_dom.string(v); }
    bool binary(binary_t& v) { return m_dom.binary(v); }

    bool start_object(std::size_t n) {
        // Checked first, so a container beyond the limit never reaches the tree.
        if (!Enter(true)) return false;
        return m_dom.start_object(n);
    }
    bool key(string_t& k) {
        // With the option off the insert is skipped and the set stays empty; what a repeat then
        // does is left to the library's builder.
        if (m_options.refuseRepeatedKeys && !m_keys.back().insert(k).second) {
            m_error = "the key \"" + k + "\" is repeated in one object";
            return false;
        }
        return m_dom.key(k);
    }
    bool end_object() {
        // Matches the set added when the object was entered; arrays add none and so pop none.
        m_keys.pop_back();
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t n) {
        if (!Enter(false)) return false;
        return m_dom.start_array(n);
    }
    bool end_array() {
        --m_depth;
        return m_dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        m_error = "at byte " + std::to_string(position) + ": " + e.what();
        return false;
    }

    const std::string& Error() const { return m_error; }

private:
    bool Enter(bool object) {
        // Counts the new container before comparing: with a limit of 2, "[[" passes and a third
        // "[" is refused. The count is not restored on refusal because the parse ends there.
        if (++m_depth > m_options.maxDepth) {
            m_error = JsonReader::TooDeep(m_options.maxDepth);
            return false;
        }
        // Added whether or not repeats are refused, so that the end of the object can pop without
        // a test.
        if (object) m_keys.emplace_back();
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> m_dom;
    JsonReader::Options m_options;
    int m_depth = 0;
    std::vector<std::set<std::string>> m_keys;
    std::string m_error;
};

template <class Json>
bool ParseBounded(std::string_view text, Json& out, std::string& error, JsonReader::Options options) {
    // The tree is built aside and moved out only when complete; on failure the caller gets a null
    // value, not a partial tree or its earlier content.
    Json parsed;
    BoundedBuilder<Json> builder(parsed, options);
    bool ok = Json::sax_parse(text.begin(), text.end(), &builder);
    if (!ok) {
        error = builder.Error().empty() ? "malformed JSON" : builder.Error();
        out = Json();
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace

std::string JsonReader::TooDeep(int maxDepth) {
    return "too deeply nested (more than " + std::to_string(maxDepth) + " levels)";
}

bool JsonReader::Parse(std::string_view text, nlohmann::json& out, std::string& error, Options options) {
    return ParseBounded(text, out, error, options);
}

bool JsonReader::Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                       Options options) {
    return ParseBounded(text, out, error, options);
}

nlohmann::json JsonReader::ParseOrDiscard(std::string_view text, std::string_view what) {
    nlohmann::json out;
    std::string error;
    if (Parse(text, out, error)) return out;
    Log::Error("Can not parse {} as JSON {}", what, error);
    // A discarded value can be told apart from a valid text "null" with is_discarded().
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace plat
