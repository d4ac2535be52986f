/*
 * Reports how the battle ended and with how many stars, in a pooled record whose Clear drops the
 * last result.
 */
#pragma once

#include "GameMain/Scripts/UI/UIOpenParam/EnumGameOverType.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The battle is over.
class GameoverEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.GameoverEventArgs");

    ::Varnel::EnumGameOverType EnumGameOverType{};
    int StarCount = 0;

    // Only the outcome and the stars reach the record; userData is ignored.
    static GameoverEventArgs* Create(::Varnel::EnumGameOverType enumGameOverType, int starCount,
                                     void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<GameoverEventArgs>();
        e->EnumGameOverType = enumGameOverType;
        e->StarCount = starCount;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {
        // The enum needs its full name here, because the member EnumGameOverType hides it inside
        // the class.
        EnumGameOverType = ::Varnel::EnumGameOverType::Fail;
        StarCount = 0;
    }
};

}  // namespace Varnel
