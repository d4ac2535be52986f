#pragma once

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// How a red point is to change.
enum class RefreshRedPointRule : int { Open = 1, Close = 2, ByData = 3 };

}  // namespace Varnel

namespace Varnel {

// A red point of the main screen is to change.
class RefreshMainFormRedPointEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.RefreshMainFormRedPointEventArgs");

    ::Varnel::Data::RedPointTypeEnum RedPointType{};
    ::Varnel::RefreshRedPointRule Rule{};

    static RefreshMainFormRedPointEventArgs* Create(::Varnel::Data::RedPointTypeEnum redPoint,
                                                    ::Varnel::RefreshRedPointRule rule,
                                                    void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
