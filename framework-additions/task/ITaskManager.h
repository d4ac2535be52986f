#pragma once

#include <string>

#include "framework-additions/task/TaskBase.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/FrameworkModule.h"

namespace Varnel {

// The task module as callers see it (obtained from the module registry by this interface).
class ITaskManager : public plat::FrameworkModule {
public:
    virtual int Count() const = 0;

    template <class T>
    T* GenerateTask(int priority = TaskBase::DefaultPriority) {
        T* task = plat::ReferencePool::Acquire<T>();
        Add(task, priority);
        return task;
    }

    virtual bool CancelTask(int serialId, const std::string& reason = {}) = 0;
    virtual bool CancelTask(TaskBase* task, const std::string& reason = {}) = 0;
    virtual void CancelAllTasks(const std::string& reason) = 0;

protected:
    // Numbers, generates and inserts a task taken from the pool.
    virtual void Add(TaskBase* task, int priority) = 0;
};

}  // namespace Varnel
