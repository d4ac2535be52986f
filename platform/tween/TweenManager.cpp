#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/MainLoop.h"

namespace plat {

namespace {

// Lives inside the loop's phase handler; when the loop (or the handler) goes, the manager lets go of it.
struct Attachment {
    TweenManager* manager;
    std::shared_ptr<int> token;
    std::function<void()> onLost;
    ~Attachment() {
        if (onLost) onLost();
    }
};

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

void TweenManager::AttachTo(MainLoop& loop) {
    if (m_loop == &loop) return;
    Detach();
    auto token = std::make_shared<int>(0);
    m_attachment = token;
    std::weak_ptr<int> weak = token;
    auto guard = std::make_shared<Attachment>();
    guard->manager = this;
    guard->onLost = [this, weak]() {
        auto live = weak.lock();
        if (live && live == m_attachment) {
            m_loop = nullptr;
            m_handle = 0;
            m_attachment.reset();
            // The tweens of a run end with its loop: the next loop (a new world) must not play them over
            // objects that are gone. Dropped without callbacks, which could reach those objects too.
            std::vector<TweenHandle> dropped;
            dropped.swap(m_active);
            dropped.insert(dropped.end(), m_pending.begin(), m_pending.end());
            m_pending.clear();
        }
    };
    m_loop = &loop;
    m_handle = loop.AddPhaseHandler(FramePhase::Tweens, "tweens",
                                    [this, guard](const FrameTime& time) { OnFrame(time); });
}

void TweenManager::Detach() {
    if (!m_loop) return;
    MainLoop* loop = m_loop;
    int handle = m_handle;
    m_attachment.reset();
    m_loop = nullptr;
    m_handle = 0;
    loop->RemovePhaseHandler(handle);
}

void TweenManager::EnsureAttached() {
    if (m_loop) return;
    if (MainLoop* loop = MainLoop::Current()) AttachTo(*loop);
}

void TweenManager::OnFrame(const FrameTime& time) {
    Update(time.elapsed, time.realElapsed);
}

void TweenManager::Add(const TweenHandle& tween) {
    EnsureAttached();
    (m_updating ? m_pending : m_active).push_back(tween);
}

void TweenManager::Update(float gameElapsed, float realElapsed) {
    m_updating = true;
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        TweenHandle t = m_active[i];
        if (!t->IsActive() || t->IsInSequence()) continue;
        t->Advance(t->IsRealTime() ? realElapsed : gameElapsed);
    }
    m_updating = false;
    std::erase_if(m_active, [](const TweenHandle& t) { return !t->IsActive() || t->IsInSequence(); });
    for (auto& t : m_pending) {
        if (t->IsActive() && !t->IsInSequence()) m_active.push_back(t);
    }
    m_pending.clear();
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto* list : {&m_active, &m_pending}) {
        for (auto& t : *list) n += (t->IsActive() && !t->IsInSequence()) ? 1 : 0;
    }
    return n;
}

}  // namespace plat
