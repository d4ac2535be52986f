/*
 * Tells handlers which item kind gained count, through a pooled object. Neither the amount added
 * nor the new total is carried, so a handler has to look them up.
 */
#pragma once

#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// AddItem added to the count of an item kind.
class UserItemChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.UserItemChangeEventArgs");

    ::Varnel::Data::EnumItemType enumItemType{};

    static UserItemChangeEventArgs* Create(::Varnel::Data::EnumItemType enumItemType) {
        auto* e = plat::ReferencePool::Acquire<UserItemChangeEventArgs>();
        // Parameter and member share a name; the prefix picks the member.
        e->enumItemType = enumItemType;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
