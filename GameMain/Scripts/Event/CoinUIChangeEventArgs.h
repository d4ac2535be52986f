/*
 * Event record for one step of a coin count, with flags that mark the first and last step of a
 * run.
 */
#pragma once

#include <cstdint>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// One flying coin arrived.
class CoinUIChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.CoinUIChangeEventArgs");

    std::int64_t FromCoinCount = 0;
    std::int64_t ToCoinCount = 0;
    bool IsFirst = false;
    bool IsLast = false;

    // Keep the argument order from, to, first, last: each pair shares a type, so a swap compiles
    // silently.
    static CoinUIChangeEventArgs* Create(std::int64_t fromCoinCount, std::int64_t toCoinCount, bool isFirst,
                                         bool isLast) {
        auto* e = plat::ReferencePool::Acquire<CoinUIChangeEventArgs>();
        e->FromCoinCount = fromCoinCount;
        e->ToCoinCount = toCoinCount;
        e->IsFirst = isFirst;
        e->IsLast = isLast;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
