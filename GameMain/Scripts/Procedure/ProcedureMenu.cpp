/*
 * Waits for a scene-change event and passes its scene id on to ProcedureLoadingScene.
 * OnChangeScene only stores the id and raises a flag; the next OnUpdate acts on them, so the state
 * does not change in the middle of event handling. The subscriptions last from OnEnter to OnLeave,
 * which also stops the music.
 */
#include "GameMain/Scripts/Procedure/ProcedureMenu.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Event/ChangeSceneEventArgs.h"
#include "GameMain/Scripts/Procedure/ProcedureLoadingScene.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/TypeRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/OpenUIFormSuccessEventArgs.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureMenu, plat::ProcedureBase> s_registration("Varnel.ProcedureMenu");

void ProcedureMenu::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    // m_NextSceneId need not be reset, as it is read only once this flag is set.
    m_ChangeScene = false;
    GameEntry::Event()->Subscribe(plat::OpenUIFormSuccessEventArgs::EventId,
                                  plat::EventHandler::Of(this, &ProcedureMenu::OnOpenUIFormSuccess));
    GameEntry::Event()->Subscribe(ChangeSceneEventArgs::EventId,
                                  plat::EventHandler::Of(this, &ProcedureMenu::OnChangeScene));
}

void ProcedureMenu::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                             float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (!m_ChangeScene) return;
    // Written before the change of state, because ProcedureLoadingScene reads it on entry.
    procedureOwner.SetData(Constant::ProcedureData::NextSceneId, m_NextSceneId);
    ChangeState<ProcedureLoadingScene>(procedureOwner);
}

void ProcedureMenu::OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) {
    if (plat::SoundModule* sound = GameEntry::Sound()) SoundExtension::StopMusic(*sound);
    // Removed without a check, so this relies on OnEnter having subscribed both. The handlers are
    // built anew and have to match by object and method.
    GameEntry::Event()->Unsubscribe(plat::OpenUIFormSuccessEventArgs::EventId,
                                    plat::EventHandler::Of(this, &ProcedureMenu::OnOpenUIFormSuccess));
    GameEntry::Event()->Unsubscribe(ChangeSceneEventArgs::EventId,
                                    plat::EventHandler::Of(this, &ProcedureMenu::OnChangeScene));
    plat::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureMenu::OnOpenUIFormSuccess(void*, plat::GameEventArgs&) {}

void ProcedureMenu::OnChangeScene(void*, plat::GameEventArgs& e) {
    // Copied: the record goes back to its pool after the handlers.
    m_NextSceneId = static_cast<ChangeSceneEventArgs&>(e).SceneId;
    // A second event before the update replaces the first.
    m_ChangeScene = true;
}

}  // namespace Varnel
