/*
 * Implements the analytics interface with empty bodies, so code that reports through a client
 * reference can run unchanged, with no setup and no output.
 */
#pragma once

#include "GameMain/Scripts/Managers/IAnalyticsClient.h"

// Drops every event: for tests and runs that do not look.
class NullAnalyticsClient : public IAnalyticsClient {
public:
    // Does nothing, so the other calls work the same with or without it.
    void Initialize() override {}
    void ListenForAdRevenue() override {}
    void ProgressionEvent(ProgressionStatus, const std::string&, const std::string&,
                          const std::string&) override {}
    void ResourceEvent(ResourceFlow, const std::string&, float, const std::string&,
                       const std::string&) override {}
    void DesignEvent(const std::string&, float) override {}
    void AdEvent(AdAction, AdType, const std::string&, const std::string&, const std::string&) override {}
};
