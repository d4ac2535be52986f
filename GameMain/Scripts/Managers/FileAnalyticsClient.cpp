/*
 * Turns each analytics call into a small JSON object and appends it to a file through Write. The
 * file is opened at the first event, so a client that gets none creates nothing. One failed open
 * shuts the client off for the rest of its life.
 */
#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"

#include "platform/core/Log.h"

FileAnalyticsClient::FileAnalyticsClient(std::filesystem::path file) : m_path(std::move(file)) {}

void FileAnalyticsClient::Write(nlohmann::json line) {
    if (m_failed) return;
    if (!m_out.is_open()) {
        std::error_code ec;
        // The error code keeps this from throwing; a folder that could not be made shows up as the
        // failed open below.
        if (!m_path.parent_path().empty()) std::filesystem::create_directories(m_path.parent_path(), ec);
        // Append keeps the lines of earlier runs, and binary mode keeps '\n' a single byte on
        // Windows.
        m_out.open(m_path, std::ios::app | std::ios::binary);
        if (!m_out) {
            m_failed = true;
            plat::Log::Error("Can not open the analytics file '{}'; analytics events are dropped",
                             m_path.string());
            return;
        }
    }
    m_out << line.dump() << '\n';
    // Flushing per event hands the line to the system at once, so a later crash of the game does
    // not lose it.
    m_out.flush();
}

void FileAnalyticsClient::Initialize() {
    Write({{"event", "initialize"}});
}

void FileAnalyticsClient::ListenForAdRevenue() {
    Write({{"event", "listenAdRevenue"}, {"mediation", "AppLovinMAX"}});
}

void FileAnalyticsClient::ProgressionEvent(ProgressionStatus status, const std::string& level1,
                                           const std::string& level2, const std::string& level3) {
    // The three strings form a JSON array, whereas the outer list of key-value pairs forms an
    // object.
    Write({{"event", "progression"}, {"status", Name(status)}, {"levels", {level1, level2, level3}}});
}

void FileAnalyticsClient::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                        const std::string& itemType, const std::string& itemId) {
    // nlohmann::json holds numbers as double, so an amount of 0.1f is written as
    // 0.10000000149011612.
    Write({{"event", "resource"},
           {"flow", Name(flow)},
           {"currency", currency},
           {"amount", amount},
           {"itemType", itemType},
           {"itemId", itemId}});
}

void FileAnalyticsClient::DesignEvent(const std::string& eventName, float value) {
    Write({{"event", "design"}, {"name", eventName}, {"value", value}});
}

void FileAnalyticsClient::AdEvent(AdAction action, AdType type, const std::string& network,
                                  const std::string& placement, const std::string& error) {
    Write({{"event", "ad"},
           {"action", Name(action)},
           {"adType", Name(type)},
           {"network", network},
           {"placement", placement},
           {"error", error}});
}
