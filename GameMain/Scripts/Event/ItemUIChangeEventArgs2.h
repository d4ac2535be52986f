#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// One flying coin or gem arrived, counted as a large quantity.
class ItemUIChangeEventArgs2 : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.ItemUIChangeEventArgs2");

    ::Varnel::BIorF FromItemCount;
    ::Varnel::BIorF ToItemCount;
    bool IsFirst = false;
    bool IsLast = false;
    ::Varnel::UIItemsFlyParam::ItemType itemType{};

    static ItemUIChangeEventArgs2* Create(const ::Varnel::BIorF& fromGemCount,
                                          const ::Varnel::BIorF& toGemCount, bool isFirst, bool isLast,
                                          ::Varnel::UIItemsFlyParam::ItemType itemType);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
