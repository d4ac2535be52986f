#pragma once

#include <list>
#include <string>

#include "framework-additions/task/ITaskManager.h"

namespace Varnel {

// The added task module: pooled tasks in priority order (higher first, equal ones in creation order), one
// update each per frame. Finished tasks leave the list and go back to the pool at the next update.
class TaskManager : public ITaskManager {
public:
    ~TaskManager() override;
    int Priority() const override { return plat::ModulePriority::Task; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int Count() const override { return static_cast<int>(m_Tasks.size()); }
    bool CancelTask(int serialId, const std::string& reason = {}) override;
    bool CancelTask(TaskBase* task, const std::string& reason = {}) override;
    void CancelAllTasks(const std::string& reason) override;

protected:
    void Add(TaskBase* task, int priority) override;

private:
    std::list<TaskBase*> m_Tasks;
    int m_Serial = 0;
};

}  // namespace Varnel
