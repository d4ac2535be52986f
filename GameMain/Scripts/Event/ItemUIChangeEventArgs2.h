/*
 * Describes one counter step whose old and new amounts are BIorF values, together with first and
 * last markers and the item type.
 */
#pragma once

#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// One flying coin or gem arrived, counted as a large quantity.
class ItemUIChangeEventArgs2 : public plat::GameEventArgs {
public:
    // The id string differs from that of ItemUIChangeEventArgs, so receivers must subscribe to the
    // event that matches the count type they read.
    static constexpr int EventId = ::plat::GameEventId("Varnel.ItemUIChangeEventArgs2");

    ::Varnel::BIorF FromItemCount;
    ::Varnel::BIorF ToItemCount;
    bool IsFirst = false;
    bool IsLast = false;
    ::Varnel::UIItemsFlyParam::ItemType itemType{};

    static ItemUIChangeEventArgs2* Create(const ::Varnel::BIorF& fromGemCount,
                                          const ::Varnel::BIorF& toGemCount, bool isFirst, bool isLast,
                                          ::Varnel::UIItemsFlyParam::ItemType itemType) {
        auto* e = plat::ReferencePool::Acquire<ItemUIChangeEventArgs2>();
        e->FromItemCount = fromGemCount;
        e->ToItemCount = toGemCount;
        e->IsFirst = isFirst;
        e->IsLast = isLast;
        e->itemType = itemType;
        return e;
    }

    int Id() const override { return EventId; }
    // The amounts, flags and type stay in place until Create writes them again.
    void Clear() override {}
};

}  // namespace Varnel
