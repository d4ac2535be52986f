/*
 * Subscribes and removes a loader's success and failure handlers as a pair, checking the pool
 * first so that repeated calls do no harm.
 */
#include "GameMain/Scripts/Extension/ShowResultHandlers.h"

#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

bool ShowResultHandlers::SubscribeOnce(plat::EventPool& events) const {
    // Checking the success handler alone is enough, because the two are always subscribed
    // together.
    if (events.Check(m_successId, m_success)) return false;
    events.Subscribe(m_successId, m_success);
    events.Subscribe(m_failureId, m_failure);
    return true;
}

void ShowResultHandlers::UnsubscribeFromCurrent() const {
    auto* registry = plat::ModuleRegistry::Current();
    auto* events = registry ? registry->Find<plat::EventPool>() : nullptr;
    if (!events) return;
    if (events->Check(m_successId, m_success)) events->Unsubscribe(m_successId, m_success);
    if (events->Check(m_failureId, m_failure)) events->Unsubscribe(m_failureId, m_failure);
}

}  // namespace Varnel
