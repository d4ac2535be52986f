#pragma once

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/host/HostInterop.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "platform/host/desktop/DesktopSdkMessenger.h"
#include "platform/host/desktop/DesktopSdkSettings.h"

namespace plat {

// Our desktop stand-in for a publisher's native SDK, reached like the native one by static calls by
// method name, answering by host messages to the game's receiver object. It keeps the native contract:
// "setActivity" then "init" answered by exactly one start report; pause and resume only after it; every
// show answered (a served rewarded video sends its start, then the reward when watched to the end, then
// the close; a show it cannot serve one failure); account requests answered. What it answers comes from
// its configuration text (DesktopSdkSettings); answers may come from a worker thread.
class DesktopPublisherSdk : public HostClass, public std::enable_shared_from_this<DesktopPublisherSdk> {
public:
    struct Call {
        std::string method;
        HostArgs args;
    };

    explicit DesktopPublisherSdk(std::string receiverObject);
    ~DesktopPublisherSdk() override;

    HostValue CallStatic(const std::string& method, const HostArgs& args) override;

    // The consent helper class of this SDK, sharing its settings and thread.
    std::shared_ptr<HostClass> ConsentClass();

    // Settings used before "init" (the configuration text is applied over them).
    void SetSettings(const DesktopSdkSettings& settings);
    DesktopSdkSettings settings() const;
    DesktopSdkMessenger& messenger() { return m_messenger; }

    // What the game called, in order (tests and the contract checks).
    std::vector<Call> Calls() const;
    std::vector<std::string> CallNames() const;
    int InitReports() const;
    // Pause or resume before the start report, a second "init", "init" before "setActivity".
    int ContractViolations() const;
    DesktopAdOverlay* Overlay() const { return m_overlay.get(); }

private:
    class Consent;
    void Answer(const std::string& method, const std::optional<nlohmann::ordered_json>& payload);
    void AnswerText(const std::string& method, std::string text);
    void Violation(const std::string& what);
    HostValue Dispatch(const std::string& method, const HostArgs& args);
    void ShowReward(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    nlohmann::ordered_json AdInfo(const std::string& unitId) const;
    nlohmann::ordered_json Account() const;
    std::string UmpParameters() const;

    std::string m_receiver;
    mutable std::mutex m_mutex;
    DesktopSdkSettings m_settings;
    DesktopSdkMessenger m_messenger;
    std::vector<Call> m_calls;
    bool m_hasActivity = false;
    bool m_initCalled = false;
    int m_initReports = 0;
    int m_violations = 0;
    bool m_loggedIn = false;
    std::string m_loginType = "DEVICE";
    std::string m_transferCode;
    std::int64_t m_accountId = 1000001;
    Handle<DesktopAdOverlay> m_overlay;
    std::shared_ptr<HostClass> m_consent;
};

}  // namespace plat
