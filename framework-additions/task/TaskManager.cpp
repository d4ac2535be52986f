/*
 * Keeps tasks in a list sorted by priority and drives them once per frame. Finishing or cancelling
 * a task only changes its status; Update, on reaching it again, or Shutdown takes it off the list
 * and gives it back to the pool.
 */
#include "framework-additions/task/TaskManager.h"

#include <algorithm>

#include "platform/core/FrameworkException.h"
#include "platform/framework/ModuleRegistry.h"

namespace Varnel {
namespace {
const plat::ModuleFactoryRegistration<ITaskManager, TaskManager> s_factory;

bool IsLive(TaskStatus status) {
    return status == TaskStatus::Waiting || status == TaskStatus::Running;
}
}  // namespace

TaskManager::~TaskManager() {
    Shutdown();
}

void TaskManager::Add(TaskBase* task, int priority) {
    // Counts up before use, so the first id is 1 and 0 is left to a cleared task.
    task->Initialize(++m_Serial, priority);
    task->OnGenerate();
    // Stops at the first lower priority: adding 3 to 5, 3, 1 puts it after the old 3.
    auto pos =
        std::find_if(m_Tasks.begin(), m_Tasks.end(), [&](TaskBase* t) { return t->Priority() < priority; });
    m_Tasks.insert(pos, task);
}

void TaskManager::Update(float elapseSeconds, float realElapseSeconds) {
    auto it = m_Tasks.begin();
    while (it != m_Tasks.end()) {
        TaskBase* task = *it;
        if (task->Status() == TaskStatus::Free) throw plat::FrameworkException("Task status is invalid.");
        // A task that OnStart leaves Running gets its first update in this same pass, while one
        // that failed is removed below.
        if (task->Status() == TaskStatus::Waiting) task->OnStart();
        if (task->Status() == TaskStatus::Running) {
            task->OnUpdate(elapseSeconds, realElapseSeconds);
            ++it;
            continue;
        }
        it = m_Tasks.erase(it);
        plat::ReferencePool::Release(task);
    }
}

bool TaskManager::CancelTask(int serialId, const std::string& reason) {
    for (TaskBase* task : m_Tasks) {
        if (task->SerialId() != serialId) continue;
        if (!IsLive(task->Status())) return false;
        task->OnCancel(reason);
        return true;
    }
    return false;
}

bool TaskManager::CancelTask(TaskBase* task, const std::string& reason) {
    if (!task) throw plat::FrameworkException("Task is invalid.");
    return CancelTask(task->SerialId(), reason);
}

void TaskManager::CancelAllTasks(const std::string& reason) {
    for (TaskBase* task : m_Tasks)
        if (IsLive(task->Status())) task->OnCancel(reason);
}

void TaskManager::Shutdown() {
    // Tasks still live get their cancel callback before they go to the pool.
    CancelAllTasks({});
    for (TaskBase* task : m_Tasks) plat::ReferencePool::Release(task);
    m_Tasks.clear();
}

}  // namespace Varnel
