/*
 * Chooses a guide group, walks its rows and runs the registered step for each. InitData must come
 * first, since it finds the player and guide data the rest reads. CheckGuideGroup or
 * TriggerGuideGroup sets GroupId, StartGuide loads the row ids, and Execute handles the row at
 * index, at once or after a delay counted in Update. NextGuide records the row and moves on, and
 * at the end of the group it returns to CheckGuideGroup for the next one.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideBase.h"

#include <algorithm>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Guide/DataGuide.h"
#include "GameMain/Scripts/Data/Guide/GuideData.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideBase);

bool UIGuideBase::IsGuiding = false;

std::map<std::string, UIGuideBase::Step>& UIGuideBase::Steps() {
    // A function-local static is built on first use, so steps can be registered during static
    // initialisation of other sources.
    static std::map<std::string, Step> steps;
    return steps;
}

void UIGuideBase::RegisterStep(const std::string& name, Step step) {
    Steps()[name] = std::move(step);
}

void UIGuideBase::UnregisterStep(const std::string& name) {
    Steps().erase(name);
}

bool UIGuideBase::HasStep(const std::string& name) {
    return Steps().count(name) != 0;
}

void UIGuideBase::InitData() {
    dataPlayer = FindData<Data::DataPlayer>();
    dataGuide = FindData<Data::DataGuide>();
    dicGuideLog.Clear();
    IsGuiding = false;
}

bool UIGuideBase::GroupFinished(int groupId) const {
    return dataPlayer && dataPlayer->GuideGroupIsFinish(groupId);
}

// Picks the first unfinished group of GuideGroups and starts it if its previous group is finished
// or it has none.
void UIGuideBase::CheckGuideGroup() {
    const bool listed = std::find(GuideGroups.begin(), GuideGroups.end(), GroupId) != GuideGroups.end();
    // A triggered group keeps running until it is finished.
    if (GroupId > 0 && !GroupFinished(GroupId) && !listed) return;
    GroupId = 0;
    for (int group : GuideGroups) {
        if (GroupFinished(group)) continue;
        const int prev = dataGuide ? dataGuide->GetPrevGroup(group) : -1;
        if (prev <= 0 || GroupFinished(prev)) GroupId = group;
        // Only the first unfinished group is considered. With groups 1, 2, 3 and 1 finished, 2 is
        // tested; if its previous group is still open, GroupId stays 0 and 3 is not tried.
        break;
    }
    if (GroupId > 0) StartGuide();
}

void UIGuideBase::TriggerGuideGroup(int groupId) {
    if (std::find(TriggerGroups.begin(), TriggerGroups.end(), groupId) == TriggerGroups.end()) return;
    if (GroupFinished(groupId)) return;
    GroupId = groupId;
    StartGuide();
}

void UIGuideBase::StartGuide() {
    const int* logged = dicGuideLog.Find(GroupId);
    // A group without a log entry begins at row 0; otherwise it begins at the position NextGuide
    // last logged.
    index = logged ? *logged : 0;
    const std::vector<int>* group = dataGuide ? dataGuide->GetGroup(GroupId) : nullptr;
    ids = group ? *group : std::vector<int>{};
    Execute();
}

void UIGuideBase::Execute() {
    if (index < 0 || index >= static_cast<int>(ids.size())) {
        plat::Log::Error("guide group {} has no row at position {}", GroupId, index);
        return;
    }
    guideData = dataGuide ? dataGuide->GetGuideData(ids[index]) : nullptr;
    if (!guideData) {
        plat::Log::Error("guide data is nil , configId {}", ids[index]);
        return;
    }
    // A row runs only on the object that carries the component named by its Form. Elsewhere it is
    // passed over when ToNext is 1, and otherwise the walk stops here.
    if (gameObject()->GetComponent(guideData->Form())) {
        IsGuiding = true;
        if (guideData->DelayTime() > 0.0f) {
            delayTime = guideData->DelayTime();
            m_waitingDelay = true;
        } else {
            DelayExecute();
        }
        return;
    }
    if (guideData->ToNext() == 1) NextGuide();
}

void UIGuideBase::Update() {
    if (!m_waitingDelay) return;
    // A delay of 0.5 with frames of 0.2 leaves 0.3, 0.1, then -0.1, so the row runs on the third
    // frame.
    delayTime -= plat::World::Instance().time().elapsed;
    if (delayTime > 0.0f) return;
    m_waitingDelay = false;
    DelayExecute();
}

void UIGuideBase::DelayExecute() {
    if (!guideData) return;
    if (guideData->GuideType() != 1) {
        auto& steps = Steps();
        if (auto it = steps.find(plat::NetFormat("Execute{0}", guideData->FuncId())); it != steps.end()) {
            // The step is copied because it may unregister or replace itself, which would destroy
            // the stored function while it runs.
            Step step = it->second;
            step(*this);
        }
    }
    if (GuideMaskFormSerialId) {
        if (plat::UIModule* ui = GameEntry::UI()) ui->CloseUIForm(*GuideMaskFormSerialId);
        // Clearing the serial id keeps a later row from closing the same form again.
        GuideMaskFormSerialId.reset();
    }
}

void UIGuideBase::NextGuide() {
    IsGuiding = false;
    if (!guideData) return;
    dicGuideLog.Set(GroupId, index);
    if (dataPlayer) {
        dataPlayer->GuideLog(GroupId, guideData->Id());
        // A marked row finishes the group early, yet the rows after it still run.
        if (guideData->FinishMark() == 1) dataPlayer->AddGuideGroupFinish(GroupId);
    }
    ++index;
    if (index < static_cast<int>(ids.size())) {
        Execute();
        return;
    }
    // Running out of rows finishes the group whether or not a row was marked. This precedes
    // CheckGuideGroup, which would otherwise find the group still open.
    if (dataPlayer) dataPlayer->AddGuideGroupFinish(GroupId);
    CheckGuideGroup();
}

void UIGuideBase::SkipGuide() {
    IsGuiding = false;
    if (dataPlayer) dataPlayer->AddGuideGroupFinish(GroupId);
}

void UIGuideBase::Fields(plat::FieldVisitor& v) {
    auto ids = [](std::vector<int>& out) {
        return [&out](const nlohmann::json& value, plat::TemplateReader& reader) {
            std::vector<float> numbers;
            // Numbers are read as floats and cut to int. The list is cleared only after a good
            // read, so a failed one leaves the old ids in place.
            if (!reader.Read(value, numbers)) return false;
            out.clear();
            for (float n : numbers) out.push_back(static_cast<int>(n));
            return true;
        };
    };
    v.Custom("GuideGroups", ids(GuideGroups));
    v.Custom("TriggerGroups", ids(TriggerGroups));
    plat::Component::Fields(v);
}

}  // namespace Varnel
