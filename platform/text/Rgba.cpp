/*
 * Turns colour text into 8-bit channels. A leading '#' selects hex digits, with 3, 4, 6 or 8 of
 * them accepted; other text is looked up as a colour name without regard to case. Alpha is 255
 * when the hex form leaves it out.
 */
#include "platform/text/Rgba.h"

#include <cctype>
#include <string>

namespace plat {

namespace {
// The value of one hex digit, or -1 for another character, which Parse uses to reject the text.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Rgba> Rgba::Parse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        text.remove_prefix(1);
        int v[8];
        // Has to come before the loop, since v holds eight digits.
        if (text.size() > 8) return std::nullopt;
        for (size_t i = 0; i < text.size(); ++i) {
            if ((v[i] = Hex(text[i])) < 0) return std::nullopt;
        }
        // Joins two digits: "80" gives 8 * 16 + 0 = 128.
        auto byte = [&](int i) { return static_cast<std::uint8_t>(v[i] * 16 + v[i + 1]); };
        // Doubles a single digit, as in the short hex form: 'a' gives 10 * 17 = 170, the same as
        // "aa", and 'f' reaches the full 255.
        auto nib = [&](int i) { return static_cast<std::uint8_t>(v[i] * 17); };
        switch (text.size()) {
            case 3:
                return Rgba{nib(0), nib(1), nib(2), 255};
            case 4:
                return Rgba{nib(0), nib(1), nib(2), nib(3)};
            case 6:
                return Rgba{byte(0), byte(2), byte(4), 255};
            case 8:
                return Rgba{byte(0), byte(2), byte(4), byte(6)};
            default:
                return std::nullopt;
        }
    }
    std::string lower;
    // The cast matters because tolower is undefined for negative char values.
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    struct Named {
        const char* name;
        Rgba c;
    };
    static const Named names[] = {
        {"red", {255, 0, 0, 255}},       {"green", {0, 255, 0, 255}},     {"blue", {0, 0, 255, 255}},
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},       {"yellow", {255, 235, 4, 255}},
        {"orange", {255, 128, 0, 255}},  {"purple", {160, 32, 240, 255}}, {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},  {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}};
    for (auto& n : names) {
        if (lower == n.name) return n.c;
    }
    return std::nullopt;
}

}  // namespace plat
