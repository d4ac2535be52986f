#pragma once

#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A screen opened.
class UIFormOpenedEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.UIFormOpenedEventArgs");

    ::Varnel::EnumUIForm OpenedUIForm{};

    static UIFormOpenedEventArgs* Create(::Varnel::EnumUIForm openedForm, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
