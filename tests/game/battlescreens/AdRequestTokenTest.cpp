// An ad answer reaches its screen only while the request is current: not after the screen closed or
// reopened, not after a newer request, not after the screen object is gone.
#include <gtest/gtest.h>

#include <memory>

#include "GameMain/Scripts/UI/UIBattle/AdRequestToken.h"

using namespace Varnel;

TEST(AdRequestToken, OnlyTheCurrentRequestIsAnswered) {
    struct Case {
        const char* name;
        bool invalidate, askAgain, destroy;
        int answered;
    };
    const Case cases[] = {
        {"answered while current", false, false, false, 1},
        {"the screen closed first", true, false, false, 0},
        {"a newer request replaced it", false, true, false, 1},  // only the newer one
        {"the screen is gone", false, false, true, 0},
    };
    for (const Case& c : cases) {
        auto token = std::make_unique<AdRequestToken>();
        int answered = 0;
        auto first = token->Request([&](bool) { ++answered; });
        EXPECT_TRUE(token->Pending());
        AdRequestToken::Answer second;
        if (c.askAgain) second = token->Request([&](bool) { ++answered; });
        if (c.invalidate) {
            token->Invalidate();
            EXPECT_FALSE(token->Pending()) << c.name;
        }
        if (c.destroy) token.reset();
        first(true);
        if (second) second(false);
        EXPECT_EQ(answered, c.answered) << c.name;
        if (token && !c.invalidate) {
            EXPECT_FALSE(token->Pending()) << c.name;
        }
    }
}
