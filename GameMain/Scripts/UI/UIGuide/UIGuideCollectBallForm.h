#pragma once

#include <functional>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/tween/Tween.h"

namespace plat {
class Camera;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

class EntityBall;

// The first collect tip: an arrow over every ball the killed enemies dropped; a tap, or 10 s of game time,
// hands back to the battle, whose collect step runs exactly once per opening.
class UIGuideCollectBallForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIGuideCollectBallForm")
public:
    static constexpr float WaitCollectBallTime = 10.0f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void UpdateArrows();
    void OnPointerClick(plat::PointerEventData& e) override;
    void OnCollectBallComplete();

    bool HasCollectedBall() const { return hasCollectedBall; }

private:
    void Complete();
    void StopArrows();

    plat::Handle<plat::Text> tipText;
    plat::Handle<plat::Transform> arrows;
    std::function<void()> collectBallCompleteCallback;
    std::vector<plat::Handle<EntityBall>> dropBallList;
    plat::Camera* mainCamera = nullptr;
    float currentWaitCollectBallTime = 0.0f;
    bool hasCollectedBall = false;
    plat::TweenHandle m_arrowCall;
};

}  // namespace Varnel
