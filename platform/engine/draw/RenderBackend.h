#pragma once

#include <string>

#include "platform/engine/draw/DrawList.h"

namespace plat {

// Where frames go: nowhere (null), an offscreen surface (software) or a window.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // The frame's list: drawn unless it equals the one drawn last, whose picture is still shown.
    void Submit(DrawList&& list) {
        if (m_shownValid && list == m_shown) {
            ++m_framesUnchanged;
            Unchanged();
            return;
        }
        Draw(list);
        m_shown = std::move(list);
        m_shownValid = true;
    }
    // The next list is drawn even when unchanged (the picture was lost: window exposed or resized).
    void Invalidate() { m_shownValid = false; }
    int framesUnchanged() const { return m_framesUnchanged; }
    // Draws now, whatever was drawn before.
    virtual void Draw(const DrawList& list) = 0;
    // Writes the last frame as a PNG; false (logged) when it can not.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // Window back ends read their events here (pointer, keys, resize, close); false once asked to quit.
    virtual bool PumpEvents() { return true; }
    int framesDrawn() const { return m_frames; }

protected:
    // A frame that needed no drawing (a window paces itself here, as its present would have).
    virtual void Unchanged() {}
    int m_frames = 0;

private:
    DrawList m_shown;
    bool m_shownValid = false;
    int m_framesUnchanged = 0;
};

// Counts frames and keeps the last draw list drawn (tests look at what would be drawn).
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
