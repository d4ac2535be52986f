/*
 * Divides each parsed channel by 255, so 255 becomes 1; a failed parse stays nullopt.
 */
#include "platform/engine/Color.h"

#include "platform/text/Rgba.h"

namespace plat {

std::optional<Color> Color::Parse(std::string_view text) {
    auto c = Rgba::Parse(text);
    if (!c) return std::nullopt;
    return Color(c->r / 255.0f, c->g / 255.0f, c->b / 255.0f, c->a / 255.0f);
}

}  // namespace plat
