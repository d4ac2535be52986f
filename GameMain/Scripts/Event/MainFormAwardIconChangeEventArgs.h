/*
 * Tells receivers which page is open and which potion, crown and gold icons belong to it, by name
 * only.
 */
#pragma once

#include <string>

#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/event/GameEventArgs.h"

// A tab page opened with its award icons.
class MainFormAwardIconChangeEventArgs : public plat::GameEventArgs {
public:
    // The string has no Varnel prefix, in line with the class, which sits in the global namespace.
    static constexpr int EventId = ::plat::GameEventId("MainFormAwardIconChangeEventArgs");

    ::Varnel::MainFormToggleType MainFormPageType{};
    std::string PotionIconName;
    std::string CrownIconName;
    std::string GoldIconName;

    // Three strings follow each other, so a mixed-up order compiles; keep to potion, crown, gold.
    static MainFormAwardIconChangeEventArgs* Create(::Varnel::MainFormToggleType mainFormPageType,
                                                    const std::string& potionIconName,
                                                    const std::string& crownIconName,
                                                    const std::string& goldIconName) {
        auto* e = plat::ReferencePool::Acquire<MainFormAwardIconChangeEventArgs>();
        e->MainFormPageType = mainFormPageType;
        e->PotionIconName = potionIconName;
        e->CrownIconName = crownIconName;
        e->GoldIconName = goldIconName;
        return e;
    }

    int Id() const override { return EventId; }
    // Create assigns the page and all three names again.
    void Clear() override {}
};
