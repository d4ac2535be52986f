#pragma once

#include <string>

#include "platform/engine/draw/DrawList.h"

namespace plat {

// Where frames go: nowhere (null), an offscreen surface (software) or a window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last frame as a PNG; false (logged) when it can not.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Window back ends read their events here (pointer, keys, resize, close); false once asked to quit.
    virtual bool PumpEvents() { return true; }
    int framesDrawn() const { return m_frames; }

protected:
    int m_frames = 0;
};

// Counts frames and keeps the last draw list (tests look at what would be drawn).
class NullRenderBackend : public RenderBackend {
public:
    void Draw(const DrawList& list) override {
        m_last = list;
        ++m_frames;
    }
    bool SaveScreenshot(const std::string&) override { return false; }
    const DrawList& last() const { return m_last; }

private:
    DrawList m_last;
};

}  // namespace plat
