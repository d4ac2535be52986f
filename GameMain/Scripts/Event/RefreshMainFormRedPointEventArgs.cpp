/*
 * Builds the pooled event that pairs a red point with the rule for changing it, so one event type
 * serves opening, closing and ByData.
 */
#include "GameMain/Scripts/Event/RefreshMainFormRedPointEventArgs.h"

#include "platform/core/ReferencePool.h"

namespace Varnel {

RefreshMainFormRedPointEventArgs* RefreshMainFormRedPointEventArgs::Create(
    ::Varnel::Data::RedPointTypeEnum redPoint, ::Varnel::RefreshRedPointRule rule, void* /*userData*/) {
    auto* e = plat::ReferencePool::Acquire<RefreshMainFormRedPointEventArgs>();
    e->RedPointType = redPoint;
    e->Rule = rule;
    return e;
}

}  // namespace Varnel
