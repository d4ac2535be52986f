#pragma once

namespace plat {

// Tweens and delayed calls created while a scope is alive belong to its owner, so they can be cancelled
// together (Tween::KillOwner). Callbacks of an owned tween run inside its owner's scope, so chains of
// delayed calls stay owned.
class TweenOwnerScope {
public:
    explicit TweenOwnerScope(const void* owner);
    ~TweenOwnerScope();
    TweenOwnerScope(const TweenOwnerScope&) = delete;
    TweenOwnerScope& operator=(const TweenOwnerScope&) = delete;

    static const void* Current();

private:
    const void* m_previous;
};

}  // namespace plat
