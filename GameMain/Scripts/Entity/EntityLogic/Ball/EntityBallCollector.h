#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/physics/CollisionReceiver2D.h"

namespace plat {
class GameObject;
class WorldText;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
}

// The board's cup: every ball that falls out through its trigger is counted, hidden and added to the
// player's balls. A ball hidden while inside the trigger (the board's end) is not counted: only a ball
// that leaves the trigger fell through it.
class EntityBallCollector : public plat::Component, public plat::CollisionReceiver2D {
    PLAT_COMPONENT("Varnel.EntityBallCollector")
public:
    int collectedBallsCount() const { return m_collectedBallsCount; }
    // How full the cup looks after `balls` balls, 0..1 in FillSteps steps: half full at HalfFullBalls and
    // rising ever slower, so that the level moves with every few balls and never runs over.
    static constexpr int FillSteps = 12;
    static constexpr int HalfFullBalls = 25;
    static float FillLevel(int balls);
    // The level the template's "CupFill" child shows now (0 without one).
    float ShownFillLevel() const { return m_shownFill; }
    // Counts one ball as if it had fallen through (called by nothing).
    void CollectBall();

    void OnTriggerExit2D(plat::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void StartParticles();
    void ShowFill(float level);

    plat::WorldText* m_collectedBallsText = nullptr;
    plat::GameObject* m_collectedAnim = nullptr;
    // The fill as the template lays it out, full: its scale and position.
    plat::Transform* m_fill = nullptr;
    plat::Vector3 m_fullScale;
    plat::Vector3 m_fullPos;
    float m_fullHeight = 0.0f;
    float m_shownFill = 0.0f;
    int m_collectedBallsCount = 0;
    plat::Vector3 m_originalPos;
    Data::DataPlayer* m_dataPlayer = nullptr;
};

}  // namespace Varnel
