#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "GameMain/Scripts/Managers/IAnalyticsClient.h"

// Writes one JSON object per line for each event, appended to a file in the user data folder, so a run's
// analytics can be read back. Write failures are logged once and the events dropped.
class FileAnalyticsClient : public IAnalyticsClient {
public:
    static constexpr const char* DefaultFileName = "analytics.jsonl";

    explicit FileAnalyticsClient(std::filesystem::path file);

    const std::filesystem::path& Path() const { return m_path; }

    void Initialize() override;
    void ListenForAdRevenue() override;
    void ProgressionEvent(ProgressionStatus status, const std::string& level1, const std::string& level2,
                          const std::string& level3) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override;
    void DesignEvent(const std::string& eventName, float value) override;
    void AdEvent(AdAction action, AdType type, const std::string& network, const std::string& placement,
                 const std::string& error) override;

private:
    void Write(nlohmann::json line);

    std::filesystem::path m_path;
    std::ofstream m_out;
    bool m_failed = false;
};
