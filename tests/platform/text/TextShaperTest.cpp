#include <gtest/gtest.h>

#include <string>

#include "platform/core/TextEncoding.h"
#include "platform/text/TextShaper.h"

namespace {

// Layout walks text with the same decoder the rest of the program uses, so ill-formed bytes count as the
// same number of replacement characters everywhere.
TEST(NextCodePoint, DecodesAsTheProgramDecodes) {
    const std::string cases[] = {
        "plain",
        "caf\xC3\xA9 \xE4\xB8\xAD\xF0\x9F\x98\x80",
        "\xC0\x80",      // overlong
        "\xED\xA0\x80",  // surrogate
        "\xE4\xB8",
        "a\x80z",
        "\xF4\x90\x80\x80",
        "",
    };
    for (const std::string& text : cases) {
        std::u32string walked;
        for (std::size_t i = 0; i < text.size();) walked.push_back(plat::NextCodePoint(text, i));
        EXPECT_EQ(walked, plat::TextEncoding::DecodeUtf8(text)) << testing::PrintToString(text);
    }
}

}  // namespace
