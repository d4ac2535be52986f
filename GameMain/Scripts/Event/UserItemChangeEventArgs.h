#pragma once

#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// AddItem added to the count of an item kind.
class UserItemChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.UserItemChangeEventArgs");

    ::Varnel::Data::EnumItemType enumItemType{};

    static UserItemChangeEventArgs* Create(::Varnel::Data::EnumItemType enumItemType);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
