/*
 * Provides a component whose event methods take their text arguments and discard them, so calling
 * one records nothing and changes no state.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"

// A second style of tracking, prepared and never delivered: each method has an empty body. Nothing
// calls it.
class Tracking : public plat::Component {
    PLAT_COMPONENT("Tracking")

public:
    // Starts null, and no method of this class assigns it, so test it before use.
    static Tracking* instance;
    bool first = false;

    void GameEvent(const std::string&) {}
    void GuideEvent(const std::string&, const std::string&) {}
    void Grade(const std::string&, const std::string&) {}
    void Fight(const std::string&, const std::string&) {}
    void BattleArrive(const std::string&, const std::string&) {}
    void DungeonArrive(const std::string&, const std::string&) {}
    void BossArrive(const std::string&, const std::string&) {}
    void UIEvent(const std::string&) {}
    void UpgradeEvent(const std::string&, const std::string&) {}
    void CardSummonEvent(const std::string&) {}
    void UnlockCardSlot(const std::string&) {}
    void AdEvent(const std::string&) {}
    void SkipTicketEvent(const std::string&) {}
};
