#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIItem/FlyItem.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "platform/engine/Vector3.h"

class UIBehavior;

namespace plat {
class Sprite;
class Transform;
}  // namespace plat

namespace Varnel {

// Reward icons flying from a point of the screen to the counter they feed; the caller's callback runs
// once per arriving icon, and the screen closes itself at the end of its track. Closing kills the
// tweens of the opening, so no callback of an earlier opening runs later.
class UIItemsFlyForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIItemsFlyForm")
public:
    static constexpr float IconSize = 90.0f;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    // The sprite name (atlas "Icons") and end point object of an item type; empty sprite for a type
    // without an icon (its icons fly to "shopPoint").
    struct Target {
        std::string sprite;
        std::string endPoint;
    };
    static Target TargetOf(UIItemsFlyParam::ItemType type);
    const std::vector<FlyItem>& Items() const { return m_items; }
    int Arrived() const { return m_arrived; }

    // The drop track that no track type selects: icon 0 drops along two arcs, rests, then flies home.
    void PlayDropTrack();

private:
    void PlayExplosionTrack();
    void PlayPointToPointTrack();
    void PlaySceneDropTrack();
    void Arrive();
    void CloseAfterOpening();
    plat::Vector3 EndPosition() const;

    plat::Handle<UIBehavior> m_behavior;
    plat::Handle<plat::GameObject> m_template;
    plat::Handle<plat::Transform> m_root;
    std::vector<FlyItem> m_items;
    UIItemsFlyParam::ItemType m_type = UIItemsFlyParam::ItemType::FREE;
    int m_count = 0;
    std::function<void()> m_callback;
    plat::Vector3 m_start;
    std::string m_endPoint;
    int m_arrived = 0;
};

}  // namespace Varnel
