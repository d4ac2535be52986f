/*
 * Reports the newly selected tab of the main screen by its type.
 */
#pragma once

#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// A bottom tab of the main screen was switched on.
class MainFormTogglesEventArgs : public plat::GameEventArgs {
public:
    // Id returns this same constant, so code holding only a base pointer can tell which event it
    // has.
    static constexpr int EventId = ::plat::GameEventId("Varnel.MainFormTogglesEventArgs");

    ::Varnel::MainFormToggleType ToggleType{};

    static MainFormTogglesEventArgs* Create(::Varnel::MainFormToggleType toggleType,
                                            void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<MainFormTogglesEventArgs>();
        e->ToggleType = toggleType;
        return e;
    }

    int Id() const override { return EventId; }
    // ToggleType keeps its value until Create runs again.
    void Clear() override {}
};

}  // namespace Varnel
