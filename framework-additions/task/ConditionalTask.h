#pragma once

#include <functional>
#include <string>

#include "framework-additions/task/TaskBase.h"

namespace Varnel {

// Completes when its condition holds for it; fails at start without a condition or a complete action.
class ConditionalTask : public TaskBase {
public:
    using Condition = std::function<bool(ConditionalTask&)>;
    using Action = std::function<void(ConditionalTask&, const std::string& reason)>;

    void SetCondition(Condition condition) { m_Condition = std::move(condition); }
    void SetCompleteAction(Action action) { m_CompleteAction = std::move(action); }
    void SetFailureAction(Action action) { m_FailureAction = std::move(action); }
    void SetCancelAction(Action action) { m_CancelAction = std::move(action); }

    // A pooled task must not carry its last user's condition and actions (and what they capture) into
    // its next use: they are cleared with the rest.
    void Clear() override;
    void OnStart() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnComplete(const std::string& reason) override;
    void OnFailure(const std::string& reason) override;
    void OnCancel(const std::string& reason) override;

private:
    Condition m_Condition;
    Action m_CompleteAction;
    Action m_FailureAction;
    Action m_CancelAction;
};

}  // namespace Varnel
