/*
 * Runs the download of a resource group and turns its events into one progress value. Entering
 * clears the state, subscribes four event handlers and only then starts the download. A start
 * event for a new name adds a list entry with its compressed size, later events change the
 * received length of that entry, and two running sums give the fraction shown on the loading form.
 * The list, the name index and the sums must change together, because progress is read from the
 * sums alone. The group callback sets a flag, which the next update turns into the change to the
 * preload.
 */
#include "GameMain/Scripts/Procedure/ProcedureUpdateResources.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Procedure/ProcedurePreload.h"
#include "GameMain/Scripts/UI/UIUpdateResource/UIUpdateResourceForm.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/resource/ResourceEvents.h"
#include "platform/framework/resource/ResourceModule.h"

namespace Varnel {

static plat::TypeRegistration<ProcedureUpdateResources, plat::ProcedureBase> s_registration(
    "Varnel.ProcedureUpdateResources");

// The handlers are built anew on each call, so unsubscribing relies on two handlers made from the
// same object and method being equal. An event added to one branch needs its counterpart in the
// other.
void ProcedureUpdateResources::WireEvents(bool subscribe) {
    plat::EventPool* events = GameEntry::Event();
    auto h1 = plat::EventHandler::Of(this, &ProcedureUpdateResources::OnResourceUpdateStart);
    auto h2 = plat::EventHandler::Of(this, &ProcedureUpdateResources::OnResourceUpdateChanged);
    auto h3 = plat::EventHandler::Of(this, &ProcedureUpdateResources::OnResourceUpdateSuccess);
    auto h4 = plat::EventHandler::Of(this, &ProcedureUpdateResources::OnResourceUpdateFailure);
    if (subscribe) {
        events->Subscribe(plat::ResourceUpdateStartEventArgs::EventId, h1);
        events->Subscribe(plat::ResourceUpdateChangedEventArgs::EventId, h2);
        events->Subscribe(plat::ResourceUpdateSuccessEventArgs::EventId, h3);
        events->Subscribe(plat::ResourceUpdateFailureEventArgs::EventId, h4);
    } else {
        events->Unsubscribe(plat::ResourceUpdateStartEventArgs::EventId, h1);
        events->Unsubscribe(plat::ResourceUpdateChangedEventArgs::EventId, h2);
        events->Unsubscribe(plat::ResourceUpdateSuccessEventArgs::EventId, h3);
        events->Unsubscribe(plat::ResourceUpdateFailureEventArgs::EventId, h4);
    }
}

void ProcedureUpdateResources::OnEnter(plat::ProcedureOwner& procedureOwner) {
    plat::ProcedureBase::OnEnter(procedureOwner);
    m_UpdateResourcesComplete = false;
    m_UpdateCount = procedureOwner.GetData("UpdateResourceCount");
    // The count is taken off the owner once it is read, so it does not linger for later
    // procedures.
    procedureOwner.RemoveData("UpdateResourceCount");
    m_UpdateSuccessCount = 0;
    m_UpdateLengthData.clear();
    m_LengthDataIndex.clear();
    m_ReceivedSum = m_TotalZipSum = 0;
    m_UpdateResourceForm.Reset();
    // Subscribing comes before the start of the download, so that events raised during that call
    // are not missed.
    WireEvents(true);
    StartUpdateResources();
}

void ProcedureUpdateResources::OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) {
    // The whole game object goes, not just the form component; the handle is null here when no
    // form exists.
    if (UIUpdateResourceForm* form = m_UpdateResourceForm.get()) plat::Object::Destroy(form->gameObject());
    m_UpdateResourceForm.Reset();
    WireEvents(false);
    plat::ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureUpdateResources::OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                                        float realElapseSeconds) {
    plat::ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    // The flag is polled here because the state change needs the procedure owner, which the
    // download callback does not have.
    if (!m_UpdateResourcesComplete) return;
    ChangeState<ProcedurePreload>(procedureOwner);
}

void ProcedureUpdateResources::StartUpdateResources() {
    if (!m_UpdateResourceForm.get()) UIUpdateResourceForm::InstantiateFromBuiltin(m_UpdateResourceForm);
    plat::Log::Info("Start update resources...");
    // The callback captures this object and writes its flag; only a result of true lets the
    // procedure move on.
    GameEntry::Resource()->UpdateResources("0", [this](const plat::ResourceGroup&, bool result) {
        if (result) {
            m_UpdateResourcesComplete = true;
            plat::Log::Info("Update resources complete with no errors.");
        } else {
            plat::Log::Error("Update resources complete with errors.");
        }
    });
}

// The pointer goes straight into the vector, so it must not be used after an entry is added or
// removed.
ProcedureUpdateResources::UpdateLengthData* ProcedureUpdateResources::Find(const std::string& name) {
    auto it = m_LengthDataIndex.find(name);
    return it == m_LengthDataIndex.end() ? nullptr : &m_UpdateLengthData[it->second];
}

// Adds only the difference to the running sum: going from 300 to 500 bytes adds 200, and going
// back to 0 takes 500 off. Write Length only through here, or the sum drifts from the list. The
// cast makes the subtraction 64-bit.
void ProcedureUpdateResources::SetLength(UpdateLengthData& data, int length) {
    m_ReceivedSum += static_cast<std::int64_t>(length) - data.Length;
    data.Length = length;
}

float ProcedureUpdateResources::CurrentProgress() const {
    // Nothing known yet reads as no progress rather than a division by zero.
    return m_TotalZipSum > 0 ? static_cast<float>(m_ReceivedSum) / static_cast<float>(m_TotalZipSum) : 0.0f;
}

void ProcedureUpdateResources::RefreshProgress() {
    if (UIUpdateResourceForm* form = m_UpdateResourceForm.get()) form->SetProgress(CurrentProgress());
}

void ProcedureUpdateResources::OnResourceUpdateStart(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::ResourceUpdateStartEventArgs&>(e);
    // A name already in the list is starting over: its received bytes go back to 0, while its
    // compressed size stays in the total and is not counted twice.
    if (UpdateLengthData* data = Find(ne.Name)) {
        plat::Log::Warning("Update resource '{}' is invalid.", ne.Name);
        SetLength(*data, 0);
        RefreshProgress();
        return;
    }
    UpdateLengthData data(ne.Name);
    data.TotalZipLength = ne.ZipLength;
    m_TotalZipSum += data.TotalZipLength;
    // The size before the push is the index the new entry will get, so this line must stay ahead
    // of the push.
    m_LengthDataIndex[ne.Name] = m_UpdateLengthData.size();
    m_UpdateLengthData.push_back(std::move(data));
}

void ProcedureUpdateResources::OnResourceUpdateChanged(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::ResourceUpdateChangedEventArgs&>(e);
    UpdateLengthData* data = Find(ne.Name);
    if (!data) {
        plat::Log::Warning("Update resource '{}' is invalid.", ne.Name);
        return;
    }
    SetLength(*data, ne.CurrentLength);
    RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateSuccess(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::ResourceUpdateSuccessEventArgs&>(e);
    plat::Log::Info("Update resource '{}' success.", ne.Name);
    UpdateLengthData* data = Find(ne.Name);
    if (!data) {
        plat::Log::Warning("Update resource '{}' is invalid.", ne.Name);
        return;
    }
    // Counts the full compressed length even if the last change event reported less: after 980 of
    // 1000 bytes, this adds the remaining 20.
    SetLength(*data, ne.ZipLength);
    ++m_UpdateSuccessCount;
    RefreshProgress();
}

void ProcedureUpdateResources::OnResourceUpdateFailure(void*, plat::GameEventArgs& e) {
    auto& ne = static_cast<plat::ResourceUpdateFailureEventArgs&>(e);
    // At retry 3 of 3 the list and sums stay as they are; at 2 of 3 the entry is taken out below,
    // and a new start event can add it afresh.
    if (ne.RetryCount >= ne.TotalRetryCount) {
        plat::Log::Error("Update resource '{}' failure from '{}' with error message '{}', retry count '{}'.",
                         ne.Name, ne.DownloadUri, ne.ErrorMessage, ne.RetryCount);
        return;
    }
    plat::Log::Info("Update resource '{}' failure from '{}' with error message '{}', retry count '{}'.",
                    ne.Name, ne.DownloadUri, ne.ErrorMessage, ne.RetryCount);
    UpdateLengthData* data = Find(ne.Name);
    if (!data) {
        plat::Log::Warning("Update resource '{}' is invalid.", ne.Name);
        return;
    }
    // Both sums give up this entry's share while the pointer still refers to it; after the move
    // below, the slot may hold another resource.
    SetLength(*data, 0);
    m_TotalZipSum -= data->TotalZipLength;
    // The last entry takes the place of the removed one; the order of the list does not matter.
    std::size_t at = m_LengthDataIndex[ne.Name];
    m_LengthDataIndex.erase(ne.Name);
    // With entries A, B, C and A failing, C moves to slot 0 and its index becomes 0 before the
    // tail is popped. When the failed entry is itself the last, this is skipped, as it would move
    // the entry onto itself and put the erased name back in the index.
    if (at + 1 != m_UpdateLengthData.size()) {
        m_UpdateLengthData[at] = std::move(m_UpdateLengthData.back());
        m_LengthDataIndex[m_UpdateLengthData[at].Name()] = at;
    }
    m_UpdateLengthData.pop_back();
    RefreshProgress();
}

}  // namespace Varnel
