#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace plat {

// Parses JSON that comes from outside the program (saves, settings, content, downloads) with bounds:
// nesting deeper than MaxDepth is refused before anything recursive (dump, copy, a loader) can walk it,
// and a repeated key in one object may be refused too. Errors name the parser's message and byte offset.
class JsonReader {
public:
    // Far above any file the game writes or authors; low enough for every recursive walk of the tree.
    static constexpr int MaxDepth = 128;

    struct Options {
        int maxDepth = MaxDepth;
        bool refuseRepeatedKeys = false;
    };

    // False with `error` set (and `out` null) when the text is malformed or breaks a bound.
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error, Options options);
    static bool Parse(std::string_view text, nlohmann::json& out, std::string& error) {
        return Parse(text, out, error, Options{});
    }
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error,
                      Options options);
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) {
        return Parse(text, out, error, Options{});
    }

    // The same, logging the error naming `what`; a discarded value when the text is refused, like
    // nlohmann::json::parse(text, nullptr, false).
    static nlohmann::json ParseOrDiscard(std::string_view text, std::string_view what);

    static std::string TooDeep(int maxDepth);
};

}  // namespace plat
