/*
 * Announces a shown item, handing over the item itself in place of its id and asset names. Create
 * fills an object from the reference pool, and Clear blanks it.
 */
#pragma once

#include <string>

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A forward declaration is enough, as the item is only held by pointer.
class Item;
class IItemGroup;

// An item was shown. Relayed from the item module through the event pool.
class ShowItemSuccessEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.ShowItemSuccessEventArgs");

    std::string ItemLogicType;
    ::Varnel::Item* Item = nullptr;
    float Duration = 0.0f;
    void* UserData = nullptr;

    // The type is spelled ::Varnel::Item because the field Item hides the class name in here.
    static ShowItemSuccessEventArgs* Create(const std::string& itemLogicType, ::Varnel::Item* item,
                                            float duration, void* userData) {
        auto* e = plat::ReferencePool::Acquire<ShowItemSuccessEventArgs>();
        e->ItemLogicType = itemLogicType;
        e->Item = item;
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    int Id() const override { return EventId; }
    void Clear() override {
        ItemLogicType.clear();
        Item = nullptr;
        Duration = 0.0f;
        UserData = nullptr;
    }
};

}  // namespace Varnel
