#pragma once

#include <deque>
#include <string>

#include "platform/engine/Component.h"

namespace plat {

class Text;

// Frames per second and the longest frame over the last second of real time, so that a hitch can be seen
// and measured.
class FrameRateMeter {
public:
    // A frame that ended at `now` (real seconds) and lasted `seconds`.
    void Add(double now, float seconds);
    int FramesPerSecond() const { return static_cast<int>(m_frames.size()); }
    float LongestMilliseconds() const;
    std::string Text() const;  // "60 fps  max 16.7 ms"

private:
    std::deque<std::pair<double, float>> m_frames;  // (end, length) of the frames of the last second
};

// The on-screen frame counter of the developer tools: a small label above every screen, kept across
// scene changes.
class FrameCounterOverlay : public Component {
public:
    PLAT_COMPONENT("FrameCounterOverlay")
    static constexpr const char* ObjectName = "DevFrameCounter";
    static constexpr int SortingOrder = 32760;
    static FrameCounterOverlay* Show();

    void AddFrame(double now, float seconds);
    const FrameRateMeter& meter() const { return m_meter; }

private:
    FrameRateMeter m_meter;
    plat::Text* m_text = nullptr;
    double m_shownAt = -1.0;
};

}  // namespace plat
