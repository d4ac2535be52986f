/*
 * Plays keyframed states that move, scale and fade a game object. Play picks a state and sets the
 * clock, Update advances it, and Apply samples the tracks at the elapsed fraction of the duration
 * and writes them relative to a remembered rest pose. m_current is the index of the playing state,
 * or -1 when none plays. Fields loads the states from JSON.
 */
#include "platform/engine/Animator.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"

namespace plat {

PLAT_REGISTER_COMPONENT(Animator);

namespace {
// Gives currentState an object to refer to when nothing plays, since it returns a reference.
const std::string kNone;
}

bool Animator::HasState(std::string_view name) const {
    for (auto& s : states) {
        if (s.name == name) return true;
    }
    return false;
}

const std::string& Animator::currentState() const {
    return m_current >= 0 ? states[m_current].name : kNone;
}

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name != stateName) continue;
        // The rest pose is taken only at the first Play; taking it again in mid-animation would
        // make the animated pose the new base and let offsets pile up.
        if (!m_hasRest) {
            m_restPosition = transform()->localPosition();
            m_restScale = transform()->localScale();
            m_hasRest = true;
        }
        m_current = static_cast<int>(i);
        m_time = normalizedTime * states[i].duration;
        Apply(false);
        return true;
    }
    Log::Warning("Animator on '{}' has no state '{}'.", name(), stateName);
    return false;
}

void Animator::Stop() {
    // The object keeps the pose last applied; nothing is restored here.
    m_current = -1;
}

void Animator::Start() {
    // A state that was already started by a Play call is not replaced by the default.
    if (m_current < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisable() {
    // A one-shot state that has finished has already reset m_current, so its end pose stays.
    if (m_current >= 0) Apply(true);
}

// Each row holds a time in column 0 and values after it, in ascending time. Outside the keyed span
// the first or last row holds. With rows {0, 0} and {0.5, 10}, t = 0.25 gives u = 0.5 and the
// value 5.
float Animator::Sample(const std::vector<std::vector<float>>& keys, float t, int column, float fallback) {
    if (keys.empty()) return fallback;
    if (t <= keys.front()[0]) return keys.front()[column];
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i][0]) {
            const float t0 = keys[i - 1][0], t1 = keys[i][0];
            const float u = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return keys[i - 1][column] + (keys[i][column] - keys[i - 1][column]) * u;
        }
    }
    return keys.back()[column];
}

void Animator::Apply(bool restore) {
    if (m_current < 0 || !m_hasRest) return;
    const State& s = states[m_current];
    // Key times are fractions of the duration; a state with no duration is sampled at its end.
    const float t = s.duration > 0 ? m_time / s.duration : 1.0f;
    Transform* tr = transform();
    if (!s.position.empty()) {
        const Vector3 off =
            restore ? Vector3{} : Vector3(Sample(s.position, t, 1, 0), Sample(s.position, t, 2, 0), 0);
        tr->SetLocalPosition(m_restPosition + off);
    }
    if (!s.scale.empty()) {
        // One factor serves x and y, and z keeps its rest value. A restore uses factor 1.
        const float k = restore ? 1.0f : Sample(s.scale, t, 1, 1);
        tr->SetLocalScale({m_restScale.x * k, m_restScale.y * k, m_restScale.z});
    }
    if (!s.alpha.empty()) {
        // No rest value is kept for alpha, so a restore sets it to 1.
        const float a = restore ? 1.0f : Sample(s.alpha, t, 1, 1);
        if (auto* g = GetComponent<CanvasGroup>()) {
            g->alpha = a;
        } else if (auto* gr = GetComponent<Graphic>()) {
            gr->color.a = a;
        }
    }
}

void Animator::Update() {
    if (m_current < 0) return;
    const State& s = states[m_current];
    m_time += World::Instance().time().elapsed * speed;
    if (m_time >= s.duration) {
        if (s.loop && s.duration > 0) {
            // Keeps the overshoot so that loops stay in step: with duration 2, a time of 4.5
            // becomes 0.5.
            m_time = std::fmod(m_time, s.duration);
        } else {
            m_time = s.duration;
            // The end pose must be written before m_current is reset, because Apply does nothing
            // at -1.
            Apply(false);
            m_current = -1;
            return;
        }
    }
    Apply(false);
}

void Animator::Fields(FieldVisitor& v) {
    v.Field("speed", speed);
    v.Field("defaultState", defaultState);
    v.Custom("states", [this](const nlohmann::json& value, TemplateReader& r) {
        if (!value.is_array()) return r.Fail("expected a list of states");
        states.clear();
        for (auto& sj : value) {
            if (!sj.is_object() || !sj.contains("name") || !sj["name"].is_string())
                return r.Fail("a state needs a name");
            State s;
            s.name = sj["name"].get<std::string>();
            s.duration = sj.value("duration", 1.0f);
            s.loop = sj.value("loop", true);
            auto keys = [&](const char* key, std::vector<std::vector<float>>& out, size_t width) {
                // A missing track is allowed and stays empty, which makes Apply leave that
                // property alone.
                if (!sj.contains(key)) return true;
                for (auto& k : sj[key]) {
                    std::vector<float> row;
                    if (!r.Read(k, row)) return false;
                    // Sample indexes columns unchecked, so the row width is enforced here: time, x
                    // and y for position, time and one value for scale and alpha.
                    if (row.size() != width) return r.Fail(std::string("bad key in ") + key);
                    out.push_back(row);
                }
                return true;
            };
            if (!keys("position", s.position, 3) || !keys("scale", s.scale, 2) || !keys("alpha", s.alpha, 2))
                return false;
            states.push_back(std::move(s));
        }
        return true;
    });
    Component::Fields(v);
}

}  // namespace plat
