#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/framework/FrameworkModule.h"
#include "platform/framework/web/HttpClient.h"

namespace plat {

// The framework's web-request module: results arrive as WebRequestSuccessEventArgs or
// WebRequestFailureEventArgs through the event pool, at an update after the request, never inside it.
class WebRequestModule : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::WebRequest; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    int AddWebRequest(const std::string& webRequestUri, void* userData = nullptr);
    int AddWebRequest(const std::string& webRequestUri, const std::string& postData,
                      void* userData = nullptr);
    int TotalWaitingCount() const { return static_cast<int>(m_waiting.size()); }

private:
    struct Waiting {
        std::string uri;
        void* userData;
    };
    int Add(const std::string& uri, std::optional<std::string> postData, void* userData);

    HttpClient m_client;
    std::map<int, Waiting> m_waiting;  // by client request id
    int m_nextSerialId = 1;
    std::map<int, int> m_serialOf;  // client request id -> serial id
};

}  // namespace plat
