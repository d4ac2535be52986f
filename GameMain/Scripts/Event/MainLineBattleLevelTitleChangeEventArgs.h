/*
 * Sends the level number that the main-line title should show, leaving the wording to the
 * receiver.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The main-line level title changed.
class MainLineBattleLevelTitleChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.MainLineBattleLevelTitleChangeEventArgs");

    // Stays 0 on a new record until Create sets it.
    int CurrentLevel = 0;

    static MainLineBattleLevelTitleChangeEventArgs* Create(int currentLevel) {
        auto* e = plat::ReferencePool::Acquire<MainLineBattleLevelTitleChangeEventArgs>();
        e->CurrentLevel = currentLevel;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
