#pragma once

#include <vector>

#include "platform/tween/Tween.h"

namespace plat {

// Tweens and callbacks laid on one time line. A tween placed here leaves the manager: the sequence drives it.
class Sequence : public Tween {
public:
    Sequence();
    // Ownership goes to the sequence; a tween already in another sequence or dead is refused (logged).
    SequenceHandle Append(const TweenHandle& tween);
    // Starts together with the last appended or joined item.
    SequenceHandle Join(const TweenHandle& tween);
    SequenceHandle Insert(float atTime, const TweenHandle& tween);
    SequenceHandle AppendInterval(float seconds);
    SequenceHandle PrependInterval(float seconds);
    SequenceHandle AppendCallback(Callback callback);
    SequenceHandle InsertCallback(float atTime, Callback callback);

    std::size_t ItemCount() const { return m_items.size(); }

protected:
    void Apply(float t, float eased) override;
    void Startup() override;
    void RewindLoop() override;
    bool HasTargetDeep(const void* target) const override;

private:
    struct Item {
        float start = 0.0f;
        TweenHandle tween;  // null for a callback
        Callback callback;
        bool done = false;  // completed (or called) in the current loop
    };
    bool Accept(const TweenHandle& tween);
    void Place(float start, const TweenHandle& tween);
    SequenceHandle Self();

    std::vector<Item> m_items;
    float m_lastStart = 0.0f;
    double m_applied = -1.0;  // sequence-local time last applied
};

}  // namespace plat
