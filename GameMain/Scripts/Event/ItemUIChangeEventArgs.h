/*
 * Carries one step of a counter as icons fly in, with the counts before and after it, first and
 * last markers and the kind of item.
 */
#pragma once

#include <cstdint>

#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// One flying icon arrived; the counter shows ToItemCount.
class ItemUIChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ItemUIChangeEventArgs");

    std::int64_t FromItemCount = 0;
    std::int64_t ToItemCount = 0;
    // With a single icon both flags can be true, so test them separately.
    bool IsFirst = false;
    bool IsLast = false;
    ::Varnel::UIItemsFlyParam::ItemType itemType{};

    static ItemUIChangeEventArgs* Create(std::int64_t fromGemCount, std::int64_t toGemCount, bool isFirst,
                                         bool isLast, ::Varnel::UIItemsFlyParam::ItemType itemType) {
        // A reused record may hold an earlier step, so all five fields are written.
        auto* e = plat::ReferencePool::Acquire<ItemUIChangeEventArgs>();
        e->FromItemCount = fromGemCount;
        e->ToItemCount = toGemCount;
        e->IsFirst = isFirst;
        e->IsLast = isLast;
        e->itemType = itemType;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
