#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

class Item;
class IItemGroup;

// An item was shown. Relayed from the item module through the event pool.
class ShowItemSuccessEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = GameEventId("Varnel.ShowItemSuccessEventArgs");

    std::string ItemLogicType;
    ::Varnel::Item* Item = nullptr;
    float Duration = 0.0f;
    void* UserData = nullptr;

    static ShowItemSuccessEventArgs* Create(const std::string& itemLogicType, ::Varnel::Item* item,
                                            float duration, void* userData);
    int Id() const override { return EventId; }
    void Clear() override;
};

}  // namespace Varnel
