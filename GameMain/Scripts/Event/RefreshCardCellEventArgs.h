/*
 * Defines an event that names one changed card by its id but not what changed about it.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A card of the inventory changed.
class RefreshCardCellEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.RefreshCardCellEventArgs");

    int CardId = 0;

    static RefreshCardCellEventArgs* Create(int cardId, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<RefreshCardCellEventArgs>();
        e->CardId = cardId;
        return e;
    }

    int Id() const override { return EventId; }
    // CardId is written by Create each time an event is taken from the pool.
    void Clear() override {}
};

}  // namespace Varnel
