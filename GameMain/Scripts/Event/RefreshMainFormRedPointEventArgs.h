#pragma once

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// How a red point is to change.
enum class RefreshRedPointRule : int { Open = 1, Close = 2, ByData = 3 };

}  // namespace Varnel

namespace Varnel {

// A red point of the main screen is to change.
class RefreshMainFormRedPointEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshMainFormRedPointEventArgs");

    ::Varnel::Data::RedPointTypeEnum RedPointType{};
    ::Varnel::RefreshRedPointRule Rule{};

    static RefreshMainFormRedPointEventArgs* Create(::Varnel::Data::RedPointTypeEnum redPoint,
                                                    ::Varnel::RefreshRedPointRule rule,
                                                    void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RefreshMainFormRedPointEventArgs>();
        e->RedPointType = redPoint;
        e->Rule = rule;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
