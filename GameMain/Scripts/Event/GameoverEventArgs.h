#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/UI/UIOpenParam/EnumGameOverType.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The battle is over.
class GameoverEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.GameoverEventArgs");

    ::Varnel::EnumGameOverType EnumGameOverType{};
    int StarCount = 0;

    static GameoverEventArgs* Create(::Varnel::EnumGameOverType enumGameOverType, int starCount,
                                     void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
