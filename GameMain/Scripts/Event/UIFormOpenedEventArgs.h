/*
 * Tells handlers which screen opened, through a pooled object that Create fills before returning
 * it.
 */
#pragma once

#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A screen opened.
class UIFormOpenedEventArgs : public plat::GameEventArgs {
public:
    // Worked out at compile time from the string, so renaming the class alone leaves the id
    // unchanged.
    static constexpr int EventId = ::plat::GameEventId("Varnel.UIFormOpenedEventArgs");

    ::Varnel::EnumUIForm OpenedUIForm{};

    static UIFormOpenedEventArgs* Create(::Varnel::EnumUIForm openedForm, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<UIFormOpenedEventArgs>();
        e->OpenedUIForm = openedForm;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
