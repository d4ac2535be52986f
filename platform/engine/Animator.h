#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {

// Plays named states: key-framed offsets of the object's position, its scale and its alpha (a canvas
// group's, else a graphic's), looping or once. From a template:
//   {"type": "Animator", "defaultState": "handMove", "states": [{"name": "handMove", "duration": 1,
//     "loop": true, "position": [[0, 0, 0], [0.5, 0, 20], [1, 0, 0]], "scale": [[0, 1], [1, 1.2]]}]}
class Animator : public Component {
    PLAT_COMPONENT("Animator")
public:
    struct State {
        std::string name;
        float duration = 1.0f;
        bool loop = true;
        std::vector<std::vector<float>> position;  // [t, dx, dy]
        std::vector<std::vector<float>> scale;     // [t, s]
        std::vector<std::vector<float>> alpha;     // [t, a]
    };

    float speed = 1.0f;
    std::vector<State> states;
    std::string defaultState;

    // False (with a warning) when there is no state of that name.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    void Stop();
    bool isPlaying() const { return m_current >= 0; }
    const std::string& currentState() const;
    bool HasState(std::string_view name) const;

    void Fields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(bool restore);
    static float Sample(const std::vector<std::vector<float>>& keys, float t, int column, float fallback);
    int m_current = -1;
    float m_time = 0.0f;
    bool m_hasRest = false;
    Vector3 m_restPosition;
    Vector3 m_restScale;
};

}  // namespace plat
