#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/fsm/ProcedureBase.h"

namespace plat {
class GameEventArgs;
}

namespace Varnel {

class UIUpdateResourceForm;

// Downloads what resource group "0" still needs, showing the progress bar.
class ProcedureUpdateResources : public plat::ProcedureBase {
public:
    // One resource being downloaded.
    class UpdateLengthData {
    public:
        explicit UpdateLengthData(std::string name) : m_Name(std::move(name)) {}
        const std::string& Name() const { return m_Name; }
        int TotalZipLength = 0;
        int Length = 0;

    private:
        std::string m_Name;
    };

    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(plat::ProcedureOwner& procedureOwner, bool isShutdown) override;

    const std::vector<UpdateLengthData>& LengthData() const { return m_UpdateLengthData; }
    // Received over total compressed bytes; 0 while nothing is known.
    float CurrentProgress() const;

private:
    void WireEvents(bool subscribe);
    void StartUpdateResources();
    void RefreshProgress();
    UpdateLengthData* Find(const std::string& name);
    void SetLength(UpdateLengthData& data, int length);
    void OnResourceUpdateStart(void* sender, plat::GameEventArgs& e);
    void OnResourceUpdateChanged(void* sender, plat::GameEventArgs& e);
    void OnResourceUpdateSuccess(void* sender, plat::GameEventArgs& e);
    void OnResourceUpdateFailure(void* sender, plat::GameEventArgs& e);

    bool m_UpdateResourcesComplete = false;
    int m_UpdateCount = 0;
    std::int64_t m_UpdateTotalZipLength = 0;
    int m_UpdateSuccessCount = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    // By name, and the sums of the list, so that each event costs the same however many files there are.
    std::unordered_map<std::string, std::size_t> m_LengthDataIndex;
    std::int64_t m_ReceivedSum = 0;
    std::int64_t m_TotalZipSum = 0;
    plat::Handle<UIUpdateResourceForm> m_UpdateResourceForm;
};

}  // namespace Varnel
