/*
 * Runs a task that waits for a condition and then calls back. Each outcome first sets the status
 * through the base class and then calls the matching action, so an action sees the final status.
 */
#include "framework-additions/task/ConditionalTask.h"

namespace Varnel {

void ConditionalTask::Clear() {
    TaskBase::Clear();
    m_Condition = nullptr;
    m_CompleteAction = nullptr;
    m_FailureAction = nullptr;
    m_CancelAction = nullptr;
}

void ConditionalTask::OnStart() {
    TaskBase::OnStart();
    // The base call has set Running, so Failed must come after it or be overwritten.
    if (!m_Condition) {
        OnFailure("Condition is invalid.");
        return;
    }
    if (!m_CompleteAction) OnFailure("Complete action is invalid.");
}

void ConditionalTask::OnUpdate(float, float) {
    if (m_Condition(*this)) OnComplete("Conditional reach");
}

void ConditionalTask::OnComplete(const std::string& reason) {
    TaskBase::OnComplete(reason);
    // Needs no null check, as OnStart fails a task that has no complete action.
    m_CompleteAction(*this, reason);
}

void ConditionalTask::OnFailure(const std::string& reason) {
    TaskBase::OnFailure(reason);
    if (m_FailureAction) m_FailureAction(*this, reason);
}

void ConditionalTask::OnCancel(const std::string& reason) {
    TaskBase::OnCancel(reason);
    if (m_CancelAction) m_CancelAction(*this, reason);
}

}  // namespace Varnel
