#pragma once

#include <string>
#include <vector>

namespace plat {

class Collider2D;
struct Collision2D;

// Mixed into a component that wants the physics callbacks of its object. They arrive on the main thread
// right after the fixed step in which they happened, to every enabled receiver on the objects of both
// colliders (and on the object of each collider's rigidbody, when that is another object).
//
// Exit rules: an exit is delivered only when two colliders stop overlapping while both stay in the
// simulation. Disabling a collider, deactivating its object or destroying it ends its overlaps silently
// (no exit to either side); enabling it again inside a trigger delivers a new enter. So a counter that
// counts exits (a cup counting balls that fall through) never counts a ball that was hidden or pooled.
class CollisionReceiver2D {
public:
    virtual ~CollisionReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    // Only when the space reports solid exits (PhysicsWorld::Settings::reportCollisionExits).
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    // The tags of the other objects whose solid contacts this receiver acts on; null (the default): all.
    // When every receiver of a collider names its tags, solid contacts with other objects make no event for
    // that side (a ball among thousands of pegs hears only what it handles). Triggers: see HearsTriggers.
    virtual const std::vector<std::string>* SolidContactTags() const { return nullptr; }
    // Tags whose solid contacts this receiver acts on only while the other collider is flagged
    // (Collider2D::SetContactFlag); heard besides SolidContactTags. A ball acts on another ball only while
    // that one is held, so the contacts of thousands of loose balls reach nobody.
    virtual const std::vector<std::string>* FlaggedContactTags() const { return nullptr; }
    // False for a receiver that does nothing with trigger callbacks. When every receiver of a collider
    // says so, its trigger contacts make no event for that side (a falling ball passes through dozens of
    // fence and cup triggers that only the fences and the cup act on).
    virtual bool HearsTriggers() const { return true; }
};

}  // namespace plat
