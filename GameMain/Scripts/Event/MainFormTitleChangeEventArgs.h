#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/GameEventArgs.h"

// A tab page opened with its title key.
class MainFormTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("MainFormTitleChangeEventArgs");

    ::Varnel::MainFormToggleType MainFormPageType{};
    std::string SingleTitle;

    static MainFormTitleChangeEventArgs* Create(::Varnel::MainFormToggleType mainFormPageType,
                                                const std::string& singleTitle);

    int Id() const override { return EventId; }
    void Clear() override {}
};
