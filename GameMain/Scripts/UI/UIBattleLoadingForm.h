#pragma once

#include <functional>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class SkeletonGraphic;
class TrackEntry;
}  // namespace plat

namespace Varnel {

// Covers the start of a battle for one play of its animation, then closes and runs the action it was given.
class UIBattleLoadingForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBattleLoadingForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

private:
    void PlayAnim();
    void Finish();

    plat::Handle<plat::SkeletonGraphic> currentSpine;
    std::function<void()> completeAction;
    bool m_finished = false;
};

}  // namespace Varnel
