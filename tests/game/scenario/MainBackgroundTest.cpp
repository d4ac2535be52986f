#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/scenario/GameRun.h"

namespace fs = std::filesystem;

namespace {

// The screen's margins beside the chapter card, between the top bar and the tabs: nothing but the
// background is drawn there on the battle tab (stars, the far hills).
struct Strip {
    int x0, x1, y0, y1;
};
constexpr std::array<Strip, 2> kMargins{{{0, 90, 220, 1370}, {662, 750, 220, 1370}}};

using Pixels = std::vector<std::array<float, 3>>;

Pixels Margins(const fs::path& png) {
    Pixels out;
    SDL_Surface* loaded = IMG_Load(png.string().c_str());
    if (!loaded) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return out;
    if (s->w == 750 && s->h == 1560) {
        for (const Strip& m : kMargins)
            for (int y = m.y0; y < m.y1; y += 2)
                for (int x = m.x0; x < m.x1; x += 2) {
                    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
                    out.push_back({float(p[0]), float(p[1]), float(p[2])});
                }
    }
    SDL_FreeSurface(s);
    return out;
}

// The largest difference of `a` from the best fit `k * b + c` per channel: a dimming overlay (the guide's
// mask) over the same background fits within a level or two; another background does not.
float MisfitUnderAnOverlay(const Pixels& a, const Pixels& b) {
    float worst = 0;
    for (int ch = 0; ch < 3; ++ch) {
        double sa = 0, sb = 0, sbb = 0, sab = 0;
        const double n = static_cast<double>(a.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            sa += a[i][ch], sb += b[i][ch], sbb += b[i][ch] * b[i][ch], sab += a[i][ch] * b[i][ch];
        }
        const double var = sbb - sb * sb / n;
        const double k = var > 1e-9 ? (sab - sa * sb / n) / var : 0.0;
        const double c = (sa - k * sb) / n;
        for (std::size_t i = 0; i < a.size(); ++i)
            worst = std::max(worst, static_cast<float>(std::fabs(a[i][ch] - (k * b[i][ch] + c))));
    }
    return worst;
}

float LargestDifference(const Pixels& a, const Pixels& b) {
    float worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int ch = 0; ch < 3; ++ch) worst = std::max(worst, std::fabs(a[i][ch] - b[i][ch]));
    return worst;
}

}  // namespace

// The main screen has one background: at a fresh profile's first start (under the guide's dimming mask),
// back from its first battle (which once left that battle's field behind the screen) and at a later start
// on the saved profile, the same picture shows beside the chapter card. Screenshots under
// screenshots/main-background.
TEST(MainScreen, TheBackgroundIsTheSameAtEveryStart) {
    const fs::path shots = fs::path(VARNEL_BINARY_DIR) / "screenshots" / "main-background";
    fs::remove_all(shots);
    const fs::path user = GameRun::FreshUser("main-background-user", shots, true);
    GameRun first = GameRun::Run(user, "main-bg-battle.txt", shots);
    ASSERT_EQ(first.exitCode, 0) << first.Tail();
    // A battle left by the pause menu is offered again at the next start: given up here, so that the
    // restart shows the main screen alone.
    ASSERT_TRUE(GameRun::EditSave(user, [](Varnel::Data::UserData& profile) { profile.isInBattle = false; }));
    GameRun restart = GameRun::Run(user, "main-bg-restart.txt", shots);
    ASSERT_EQ(restart.exitCode, 0) << restart.Tail();

    const Pixels firstStart = Margins(shots / "main-bg-first-start.png");
    const Pixels afterBattle = Margins(shots / "main-bg-after-battle.png");
    const Pixels restarted = Margins(shots / "main-bg-restart.png");
    ASSERT_FALSE(firstStart.empty());
    ASSERT_EQ(afterBattle.size(), firstStart.size());
    ASSERT_EQ(restarted.size(), firstStart.size());

    // The background has a picture of its own (stars, hills), so that matching it means something.
    float lo = 255, hi = 0;
    for (const auto& p : restarted)
        lo = std::min(lo, p[0] + p[1] + p[2]), hi = std::max(hi, p[0] + p[1] + p[2]);
    EXPECT_GT(hi - lo, 120) << "the margins show more than one flat colour";

    EXPECT_LE(LargestDifference(afterBattle, restarted), 2.0f) << "after a battle as at a restart";
    EXPECT_LE(MisfitUnderAnOverlay(firstStart, restarted), 6.0f)
        << "the first start's, under the guide's mask";
}
