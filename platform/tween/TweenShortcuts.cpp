/*
 * Builds tweens that read and write properties of engine objects. The functions reject a null
 * object with an already killed tween, wrap the raw pointer in getter and setter lambdas, and pass
 * the result through Aim, which sets the kill key and the liveness check that guards those
 * pointers. Tweens made with Tween::To read their start value at creation and again when a
 * sequence reaches them, while the colour tweens keep the colour they saw at the call.
 */
#include "platform/tween/TweenShortcuts.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"

namespace plat {

namespace {

// A tween whose object is missing: killed at once, so chained calls on it are harmless.
TweenHandle Dead(const char* what) {
    Log::Error("Tween on a null {}", what);
    // DelayedCall registers the tween with the manager, and the Kill below marks it so that the
    // next update removes it. Callbacks chained onto the returned handle are stored but don't
    // fire.
    auto t = Tween::DelayedCall(0.0f, {});
    t->Kill();
    return t;
}

// Keeps the handle's own type, so shake and path tweens come back as such and not as a plain
// TweenHandle. The target must not be null, so callers test it first.
template <class H>
H Aim(H tween, const Object* target) {
    auto alive = target->AliveFlag();
    // The check reads the captured flag and not the object, whose pointer may be dangling by the
    // time it runs. Without it the setters would write through that pointer.
    tween->SetTarget(target, [alive] { return *alive; });
    return tween;
}

Vector3 Snap(Vector3 v, bool snapping) {
    // Rounds each axis to a whole unit, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    // Only the written value is rounded; the interpolation keeps its fractions, so slow moves
    // still progress. A target of 2.4 ends at 2.
    return snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

}  // namespace

TweenHandle DOMove(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!t) return Dead("transform");
    return Aim(
        Tween::To<Vector3>([t] { return t->position(); },
                           [t, snapping](Vector3 v) { t->SetPosition(Snap(v, snapping)); }, to, duration),
        t);
}

TweenHandle DOMoveX(Transform* t, float to, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->position().x; },
                                [t](float x) {
                                    // The other axes are read again at each step, so a DOMoveY or
                                    // other code can move the same transform meanwhile without
                                    // being overwritten.
                                    Vector3 p = t->position();
                                    t->SetPosition({x, p.y, p.z});
                                },
                                to, duration),
               t);
}

TweenHandle DOMoveY(Transform* t, float to, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->position().y; },
                                [t](float y) {
                                    // Reads x and z fresh, for the same reason as in DOMoveX.
                                    Vector3 p = t->position();
                                    t->SetPosition({p.x, y, p.z});
                                },
                                to, duration),
               t);
}

// Snapping rounds the local coordinates here, not the world ones.
TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<Vector3>([t] { return t->localPosition(); },
                                  [t, snapping](Vector3 v) { t->SetLocalPosition(Snap(v, snapping)); }, to,
                                  duration),
               t);
}

TweenHandle DOLocalMoveX(Transform* t, float to, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->localPosition().x; },
                                [t](float x) {
                                    // Only local x is driven; y and z keep whatever they hold at
                                    // this step.
                                    Vector3 p = t->localPosition();
                                    t->SetLocalPosition({x, p.y, p.z});
                                },
                                to, duration),
               t);
}

TweenHandle DOLocalMoveY(Transform* t, float to, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->localPosition().y; },
                                [t](float y) {
                                    // Only local y is driven, so this pairs with DOLocalMoveX on
                                    // one transform.
                                    Vector3 p = t->localPosition();
                                    t->SetLocalPosition({p.x, y, p.z});
                                },
                                to, duration),
               t);
}

TweenHandle DOAnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping) {
    if (!t) return Dead("rect transform");
    return Aim(Tween::To<Vector2>(
                   [t] { return t->anchoredPosition(); },
                   [t, snapping](Vector2 v) {
                       // Snap takes a Vector3, so the two axes are rounded here: {10.4, 7.6} is
                       // written as {10, 8}.
                       t->SetAnchoredPosition(snapping ? Vector2{std::round(v.x), std::round(v.y)} : v);
                   },
                   to, duration),
               t);
}

TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration) {
    if (!t) return Dead("rect transform");
    return Aim(Tween::To<float>([t] { return t->anchoredPosition().x; },
                                [t](float x) {
                                    // The current y is passed back unchanged, which lets an x and
                                    // a y tween run side by side.
                                    t->SetAnchoredPosition({x, t->anchoredPosition().y});
                                },
                                to, duration),
               t);
}

TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration) {
    if (!t) return Dead("rect transform");
    return Aim(Tween::To<float>([t] { return t->anchoredPosition().y; },
                                [t](float y) {
                                    // Mirrors DOAnchorPosX, with x passed back as it is now.
                                    t->SetAnchoredPosition({t->anchoredPosition().x, y});
                                },
                                to, duration),
               t);
}

// Writes all three axes at each step, so of two scale tweens running on one transform, the one
// advanced later in the frame wins.
TweenHandle DOScale(Transform* t, Vector3 to, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
                                  to, duration),
               t);
}

TweenHandle DOScale(Transform* t, float to, float duration) {
    // The null check is left to the vector overload. Axes that start unequal converge: {1, 2, 1}
    // to 2 is {1.5, 2, 1.5} at half eased progress.
    return DOScale(t, Vector3{to, to, to}, duration);
}

// Only eulerTo.z is used; x and y are ignored. The angle is interpolated as a plain number, so
// starting at 350 with a target of 10 turns back through 180 rather than on through 360.
TweenHandle DORotate(Transform* t, Vector3 eulerTo, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->rotationZ(); }, [t](float z) { t->SetRotationZ(z); },
                                eulerTo.z, duration),
               t);
}

// Same z-only rule as DORotate, applied to the local angle.
TweenHandle DOLocalRotate(Transform* t, Vector3 eulerTo, float duration) {
    if (!t) return Dead("transform");
    return Aim(Tween::To<float>([t] { return t->localRotationZ(); },
                                [t](float z) { t->SetLocalRotationZ(z); }, eulerTo.z, duration),
               t);
}

TweenHandle DOFade(CanvasGroup* g, float to, float duration) {
    if (!g) return Dead("canvas group");
    // The alpha goes straight into the field; `to` is not clamped here.
    return Aim(Tween::To<float>([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration), g);
}

TweenHandle DOFade(Graphic* g, float to, float duration) {
    if (!g) return Dead("graphic");
    return Aim(Tween::To<float>([g] { return g->color.a; },
                                [g](float a) {
                                    g->color.a = a;
                                    // Writing the colour field notifies nothing by itself, so the
                                    // graphic is marked after each change.
                                    g->SetVerticesDirty();
                                },
                                to, duration),
               g);
}

TweenHandle DOFade(SpriteRenderer* r, float to, float duration) {
    if (!r) return Dead("sprite renderer");
    // Changes alpha alone, so the sprite's red, green and blue can be set by other code during the
    // fade.
    return Aim(Tween::To<float>([r] { return r->color.a; }, [r](float a) { r->color.a = a; }, to, duration),
               r);
}

namespace {
Color LerpColor(Color a, Color b, float k) {
    // Blends alpha along with the colour channels and doesn't clamp k: red from 0.2 to 1.0 at k =
    // 0.25 gives 0.4.
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
}  // namespace

TweenHandle DOColor(Graphic* g, Color to, float duration) {
    if (!g) return Dead("graphic");
    // Read once, at the call. Placed later in a sequence, the tween still starts from this colour,
    // even if an earlier step changed it.
    Color from = g->color;
    return Aim(Tween::Float(0.0f, 1.0f, duration,
                            [g, from, to](float k) {
                                // The value tween runs from 0 to 1, so k is the eased progress
                                // itself. Alpha is written too, so a DOFade on the same graphic
                                // would compete with this.
                                g->color = LerpColor(from, to, k);
                                g->SetVerticesDirty();
                            }),
               g);
}

TweenHandle DOColor(SpriteRenderer* r, Color to, float duration) {
    if (!r) return Dead("sprite renderer");
    // Fixed at the call, as in the Graphic overload.
    Color from = r->color;
    return Aim(
        Tween::Float(0.0f, 1.0f, duration, [r, from, to](float k) { r->color = LerpColor(from, to, k); }), r);
}

TweenHandle DOFillAmount(Image* image, float to, float duration) {
    if (!image) return Dead("image");
    // Goes through the image's accessors instead of a field, and passes the amount on without
    // clamping it here.
    return Aim(Tween::To<float>([image] { return image->fillAmount(); },
                                [image](float v) { image->SetFillAmount(v); }, to, duration),
               image);
}

std::shared_ptr<ShakeTween> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato,
                                            float randomness, bool snapping, bool fadeOut) {
    if (!t) {
        Log::Error("Tween on a null transform");
        // Dead returns a plain TweenHandle, so this builds a ShakeTween with empty arguments and
        // zero duration, and kills it before handing it out.
        auto dead = ShakeTween::Make({}, {}, 0.0f, {}, vibrato, randomness, snapping, fadeOut);
        dead->Kill();
        return dead;
    }
    return Aim(ShakeTween::Make(
                   t->localPosition(), [t](Vector3 p) { t->SetLocalPosition(p); }, duration, strength,
                   vibrato, randomness, snapping, fadeOut),
               t);
}

namespace {
std::shared_ptr<PathTween> DeadPath() {
    Log::Error("Tween on a null transform");
    // A two-point path with an empty setter, killed at once, gives callers a handle of the
    // PathTween type they chain on.
    auto dead = PathTween::CatmullRom({}, {{}, {}}, 0.0f);
    dead->Kill();
    return dead;
}
}  // namespace

std::shared_ptr<PathTween> DOPath(Transform* t, const std::vector<Vector3>& waypoints, float duration,
                                  int resolution) {
    if (!t) return DeadPath();
    // The current position becomes the first point, so three waypoints make a path of four points,
    // and an empty list leaves just the start.
    std::vector<Vector3> points{t->position()};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    return Aim(
        PathTween::CatmullRom([t](Vector3 p) { t->SetPosition(p); }, std::move(points), duration, resolution),
        t);
}

std::shared_ptr<PathTween> DOLocalPath(Transform* t, const std::vector<Vector3>& waypoints, float duration,
                                       int resolution) {
    if (!t) return DeadPath();
    // Start and waypoints must share one space: here all are local, matching SetLocalPosition
    // below.
    std::vector<Vector3> points{t->localPosition()};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    return Aim(PathTween::CatmullRom([t](Vector3 p) { t->SetLocalPosition(p); }, std::move(points), duration,
                                     resolution),
               t);
}

std::shared_ptr<PathTween> DOQuadBezier(Transform* t, Vector3 control, Vector3 to, float duration) {
    if (!t) return DeadPath();
    return Aim(
        PathTween::QuadBezier([t](Vector3 p) { t->SetPosition(p); }, t->position(), control, to, duration),
        t);
}

int DOKill(const Object* target, bool complete) {
    // Taking an Object pointer, as Aim does, makes both convert to the same address, which is what
    // the target comparison relies on. A null target kills nothing and gives 0.
    return Tween::KillTarget(target, complete);
}

}  // namespace plat
