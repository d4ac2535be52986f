#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace plat {

// Shakes a position around where it was at creation and ends back there. `vibrato` shakes per second,
// `randomness` (degrees, 0 to 180) how far each shake's direction strays from the opposite of the last,
// drawn from the process's seedable random source.
class ShakeTween : public Tween {
public:
    using Setter = std::function<void(Vector3)>;
    ShakeTween(Vector3 start, Setter setter, float duration, Vector3 strength, int vibrato, float randomness,
               bool snapping, bool fadeOut);
    static std::shared_ptr<ShakeTween> Make(Vector3 start, Setter setter, float duration, Vector3 strength,
                                            int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                                            bool fadeOut = true);
    const std::vector<Vector3>& Offsets() const { return m_offsets; }

protected:
    void Apply(float t, float eased) override;

private:
    Vector3 m_start;
    Setter m_setter;
    bool m_snapping;
    std::vector<Vector3> m_offsets;  // the shake points; the last one is zero
};

}  // namespace plat
