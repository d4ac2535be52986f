#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace plat {

class MainLoop;
struct FrameTime;

// Holds the live tweens and advances them once per frame in the loop's Tweens phase. It attaches itself
// to MainLoop::Current() when the first tween is made (or explicitly through AttachTo).
class TweenManager {
public:
    static TweenManager& Instance();

    void AttachTo(MainLoop& loop);
    void Detach();
    bool IsAttached() const { return m_loop != nullptr; }

    // One frame: game-time tweens by gameElapsed, real-time tweens by realElapsed.
    void Update(float gameElapsed, float realElapsed);

    void Add(const TweenHandle& tween);
    int ActiveCount() const;
    template <class Pred>
    int KillWhere(Pred pred, bool complete) {
        // Copy first: kill callbacks may create or kill tweens.
        std::vector<TweenHandle> victims;
        for (auto* list : {&m_active, &m_pending}) {
            for (auto& t : *list) {
                if (t->IsActive() && !t->IsInSequence() && pred(*t)) victims.push_back(t);
            }
        }
        for (auto& t : victims) t->Kill(complete);
        return static_cast<int>(victims.size());
    }

private:
    TweenManager() = default;
    void EnsureAttached();
    void OnFrame(const FrameTime& time);

    std::vector<TweenHandle> m_active;
    std::vector<TweenHandle> m_pending;  // made during an update; played from the next frame
    bool m_updating = false;
    MainLoop* m_loop = nullptr;
    int m_handle = 0;
    std::shared_ptr<int> m_attachment;  // dies with the loop's handler: tells us the loop is gone
};

}  // namespace plat
