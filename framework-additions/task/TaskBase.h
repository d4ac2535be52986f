#pragma once

#include <string>

#include "framework-additions/task/TaskStatus.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

// A pooled task run by the task module: generated (Waiting), started at its first update (Running), then
// updated every frame until it completes, fails or is cancelled; removed and pooled at the next update.
class TaskBase : public plat::IReference {
public:
    static constexpr int DefaultPriority = 0;

    int SerialId() const { return m_SerialId; }
    int Priority() const { return m_Priority; }
    TaskStatus Status() const { return m_Status; }
    void* UserData() const { return m_UserData; }
    void SetUserData(void* userData) { m_UserData = userData; }

    void Initialize(int serialId, int priority) {
        m_SerialId = serialId;
        m_Priority = priority;
    }

    void Clear() override {
        m_SerialId = 0;
        m_Priority = 0;
        m_Status = TaskStatus::Free;
        m_UserData = nullptr;
    }
    virtual void OnGenerate() { m_Status = TaskStatus::Waiting; }
    virtual void OnStart() { m_Status = TaskStatus::Running; }
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void OnComplete(const std::string& reason) {
        (void)reason;
        m_Status = TaskStatus::Completed;
    }
    virtual void OnFailure(const std::string& reason) {
        (void)reason;
        m_Status = TaskStatus::Failed;
    }
    virtual void OnCancel(const std::string& reason) {
        (void)reason;
        m_Status = TaskStatus::Canceled;
    }

protected:
    int m_SerialId = 0;
    int m_Priority = 0;
    TaskStatus m_Status = TaskStatus::Free;
    void* m_UserData = nullptr;
};

}  // namespace Varnel
