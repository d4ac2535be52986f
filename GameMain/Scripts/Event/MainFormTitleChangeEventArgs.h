/*
 * Links a main-screen page to the title it should show, in a pooled event declared in the global
 * namespace.
 */
#pragma once

#include <string>

#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "platform/framework/event/GameEventArgs.h"

// A tab page opened with its title key.
class MainFormTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("MainFormTitleChangeEventArgs");

    ::Varnel::MainFormToggleType MainFormPageType{};
    // Holds a key rather than display text, so a receiver has to look it up before showing it.
    std::string SingleTitle;

    static MainFormTitleChangeEventArgs* Create(::Varnel::MainFormToggleType mainFormPageType,
                                                const std::string& singleTitle) {
        auto* e = plat::ReferencePool::Acquire<MainFormTitleChangeEventArgs>();
        e->MainFormPageType = mainFormPageType;
        e->SingleTitle = singleTitle;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};
