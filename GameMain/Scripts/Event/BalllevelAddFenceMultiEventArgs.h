#pragma once

#include <vector>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

class EntityFence;

// The fences that gain a multiplier when a ball board starts. The list is the board's own.
class BalllevelAddFenceMultiEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.BalllevelAddFenceMultiEventArgs");

    std::vector<::Varnel::EntityFence*>* FenceList = nullptr;

    static BalllevelAddFenceMultiEventArgs* Create(std::vector<::Varnel::EntityFence*>* fencePosList) {
        auto* e = plat::ReferencePool::Acquire<BalllevelAddFenceMultiEventArgs>();
        e->FenceList = fencePosList;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
