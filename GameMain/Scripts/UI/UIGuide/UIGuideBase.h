#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/OrderedDictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Transform;
}

namespace Varnel {

namespace Data {
class DataGuide;
class DataPlayer;
class GuideData;
}  // namespace Data

// The table-driven guide driver: walks the rows of Guide groups one after another and runs the step of
// each row, named "Execute" plus the row's FuncId. Steps are looked up in a registry of step functions;
// the game registers none and starts no driver, so the kit stands ready but does nothing.
class UIGuideBase : public plat::Component {
    PLAT_COMPONENT("Varnel.UIGuideBase")
public:
    using Step = std::function<void(UIGuideBase&)>;
    // The step run for rows whose FuncId makes this name ("Execute7"); replaces one of the same name.
    static void RegisterStep(const std::string& name, Step step);
    static void UnregisterStep(const std::string& name);
    static bool HasStep(const std::string& name);

    static bool IsGuiding;

    void InitData();
    void CheckGuideGroup();
    void StartGuide();
    void TriggerGuideGroup(int groupId);
    void Execute();
    void DelayExecute();
    void NextGuide();
    void SkipGuide();

    void OpenDialogue(int) {}
    void OpenGuideForm(plat::Transform*) {}
    void OpenGuideDragForm(plat::Transform*, plat::Vector3, std::function<void()>) {}
    void OpenGuideHintForm(plat::Transform*) {}

    void Fields(plat::FieldVisitor& v) override;

    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataGuide* dataGuide = nullptr;
    int GroupId = 0;
    int index = 0;
    std::shared_ptr<Data::GuideData> guideData;
    std::vector<int> ids;
    std::vector<int> GuideGroups;
    std::vector<int> TriggerGroups;
    float delayTime = 0.0f;
    std::optional<int> GuideMaskFormSerialId;
    plat::OrderedDictionary<int, int> dicGuideLog;

protected:
    void Update() override;

private:
    static std::map<std::string, Step>& Steps();
    bool GroupFinished(int groupId) const;
    bool m_waitingDelay = false;
};

}  // namespace Varnel
