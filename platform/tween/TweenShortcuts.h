#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/ShakeTween.h"
#include "platform/tween/Tween.h"

namespace plat {

class Object;
class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class SpriteRenderer;

// Tweens on engine objects. Each starts from the property's value now, targets the object (so
// Tween::KillTarget(object) / DOKill kill it) and dies quietly, without writing, once the object is
// destroyed. Null objects give a dead tween (logged).
TweenHandle DOMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform* t, float to, float duration);
TweenHandle DOMoveY(Transform* t, float to, float duration);
TweenHandle DOLocalMove(Transform* t, Vector3 to, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform* t, float to, float duration);
TweenHandle DOLocalMoveY(Transform* t, float to, float duration);
TweenHandle DOAnchorPos(RectTransform* t, Vector2 to, float duration, bool snapping = false);
TweenHandle DOAnchorPosX(RectTransform* t, float to, float duration);
TweenHandle DOAnchorPosY(RectTransform* t, float to, float duration);
TweenHandle DOScale(Transform* t, Vector3 to, float duration);
TweenHandle DOScale(Transform* t, float to, float duration);
// About z, in degrees, the short way is not taken: 0 to 270 turns 270 degrees.
TweenHandle DORotate(Transform* t, Vector3 eulerTo, float duration);
TweenHandle DOLocalRotate(Transform* t, Vector3 eulerTo, float duration);
TweenHandle DOFade(CanvasGroup* g, float to, float duration);
TweenHandle DOFade(Graphic* g, float to, float duration);  // Image, Text, any graphic's colour alpha
TweenHandle DOFade(SpriteRenderer* r, float to, float duration);
TweenHandle DOColor(Graphic* g, Color to, float duration);
TweenHandle DOColor(SpriteRenderer* r, Color to, float duration);
TweenHandle DOFillAmount(Image* image, float to, float duration);
// Shakes the local position and ends where it started.
std::shared_ptr<ShakeTween> DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                            float randomness = 90.0f, bool snapping = false,
                                            bool fadeOut = true);
// World-space Catmull-Rom path from the current position through `waypoints`, at constant speed.
std::shared_ptr<PathTween> DOPath(Transform* t, const std::vector<Vector3>& waypoints, float duration,
                                  int resolution = 10);
std::shared_ptr<PathTween> DOLocalPath(Transform* t, const std::vector<Vector3>& waypoints, float duration,
                                       int resolution = 10);
// World-space quadratic Bezier from the current position to `to`, pulled towards `control`.
std::shared_ptr<PathTween> DOQuadBezier(Transform* t, Vector3 control, Vector3 to, float duration);

// Kills the tweens that target `target` (optionally completing them); answers how many.
int DOKill(const Object* target, bool complete = false);

}  // namespace plat
