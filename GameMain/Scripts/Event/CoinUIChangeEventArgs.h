#pragma once

#include <cstdint>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// One flying coin arrived.
class CoinUIChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.CoinUIChangeEventArgs");

    std::int64_t FromCoinCount = 0;
    std::int64_t ToCoinCount = 0;
    bool IsFirst = false;
    bool IsLast = false;

    static CoinUIChangeEventArgs* Create(std::int64_t fromCoinCount, std::int64_t toCoinCount, bool isFirst,
                                         bool isLast);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
