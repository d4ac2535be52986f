#pragma once

#include <string>

#include "GameMain/Scripts/Event/GameEventId.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/GameEventArgs.h"

// A tab page opened with its award icons.
class MainFormAwardIconChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("MainFormAwardIconChangeEventArgs");

    ::Varnel::MainFormToggleType MainFormPageType{};
    std::string PotionIconName;
    std::string CrownIconName;
    std::string GoldIconName;

    static MainFormAwardIconChangeEventArgs* Create(::Varnel::MainFormToggleType mainFormPageType,
                                                    const std::string& potionIconName,
                                                    const std::string& crownIconName,
                                                    const std::string& goldIconName);

    int Id() const override { return EventId; }
    void Clear() override {}
};
