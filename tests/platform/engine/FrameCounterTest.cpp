#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ui/FrameCounter.h"

using plat::FrameRateMeter;

// The counter shows the frames of the last second of real time and the longest of them: a steady 60, a
// hitch that stays in view for one second and then leaves it, and a slow 20.
TEST(FrameRateMeter, CountsTheLastSecondsFramesAndItsLongest) {
    struct Case {
        const char* name;
        std::vector<float> frames;  // lengths in seconds, one after another
        int fps;
        float longestMs;
    };
    std::vector<float> hitchThenSteady = {0.25f};
    for (int i = 0; i < 45; ++i) hitchThenSteady.push_back(1.0f / 60);  // 0.75 s later: still in view
    std::vector<float> hitchGone = hitchThenSteady;
    for (int i = 0; i < 30; ++i) hitchGone.push_back(1.0f / 60);  // past one second: gone
    const Case cases[] = {
        {"steady", std::vector<float>(120, 1.0f / 60), 60, 16.7f},
        {"hitch in view", hitchThenSteady, 46, 250.0f},
        {"hitch gone", hitchGone, 60, 16.7f},
        {"slow", std::vector<float>(50, 0.05f), 20, 50.0f},
    };
    for (const Case& c : cases) {
        FrameRateMeter meter;
        double now = 0;
        for (float f : c.frames) meter.Add(now += f, f);
        EXPECT_NEAR(meter.FramesPerSecond(), c.fps, 1) << c.name;
        EXPECT_NEAR(meter.LongestMilliseconds(), c.longestMs, 0.1f) << c.name;
    }
    FrameRateMeter meter;
    EXPECT_EQ(meter.Text(), "0 fps  max 0.0 ms");
    meter.Add(0.02, 0.02f);
    EXPECT_EQ(meter.Text(), "1 fps  max 20.0 ms");
}
