#include "GameMain/Scripts/Data/Guide/DataGuide.h"

#include <algorithm>

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataGuide, ::Data> s_registration("Varnel.Data.DataGuide");
}

void DataGuide::OnPreload() {
    LoadDataTable("Guide");
}

// The message names the row class; kept as the log readers know it.
void DataGuide::OnLoad() {
    drGuide = IndexTable<DRGuide>(dicGuideData, "Can not get data table DRGuide");
    dicGroup.Clear();
    dicPrevGroup.Clear();
    for (const auto& [id, step] : dicGuideData) {
        dicGroup[step->Group()].push_back(id);
        // The first row of a group decides its previous group.
        dicPrevGroup.TryAdd(step->Group(), step->PrevGroup());
    }
    for (auto& [group, steps] : dicGroup) std::sort(steps.begin(), steps.end());
}

// The group indexes stay until the module is discarded.
void DataGuide::OnUnload() {
    DestroyDataTable<DRGuide>();
    drGuide = nullptr;
    dicGuideData.Clear();
}

int DataGuide::GetGuideIdByGroupIndex(int groupId, int index) const {
    const auto* steps = GetGroup(groupId);
    if (!steps || index < 0 || index >= static_cast<int>(steps->size())) return 0;
    return (*steps)[index];
}

std::shared_ptr<GuideData> DataGuide::GetGuideDataByGroupIndex(int groupId, int index) const {
    int id = GetGuideIdByGroupIndex(groupId, index);
    return id > 0 ? GetGuideData(id) : nullptr;
}

int DataGuide::GetPrevGroup(int groupId) const {
    const int* prev = dicPrevGroup.Find(groupId);
    return prev ? *prev : -1;
}

}  // namespace Varnel::Data
