#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// A bottom tab of the main screen was switched on.
class MainFormTogglesEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.MainFormTogglesEventArgs");

    ::Varnel::MainFormToggleType ToggleType{};

    static MainFormTogglesEventArgs* Create(::Varnel::MainFormToggleType toggleType,
                                            void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
