#include <gtest/gtest.h>

#include "game/ui/InProcessGame.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/World.h"
#include "platform/engine/draw/RenderBackend.h"

// The real main screen, left alone once it has settled, is not drawn again: every later frame builds the
// same draw list and the picture stays. Game time is frozen first, so that the battle tab's idle hero
// holds still.
TEST(UnchangedScreenInProcess, TheSettledMainScreenIsNotRedrawn) {
    InProcessGame game("unchanged-screen");
    game.Do("freeze game time", [] { plat::MainLoop::Current()->SetTimeScale(0.0f); });
    game.Wait(240);
    int drawn = 0, unchanged = 0;
    game.Do("count", [&] {
        plat::RenderBackend* backend = plat::World::Instance().renderBackend();
        ASSERT_TRUE(backend);
        drawn = backend->framesDrawn();
        unchanged = backend->framesUnchanged();
        EXPECT_GT(drawn, 0);
    });
    game.Wait(120);
    game.Do("no redraws", [&] {
        plat::RenderBackend* backend = plat::World::Instance().renderBackend();
        EXPECT_EQ(backend->framesDrawn(), drawn);
        EXPECT_GE(backend->framesUnchanged() - unchanged, 119);
    });
    EXPECT_EQ(game.Play(), 0);
}
