/*
 * Turns requests into HttpClient jobs and their results into events. Add stores the address and
 * user data under the client's request id, and Update uses that id to match polled results and
 * fire a success or failure event with the module's own serial id.
 */
#include "platform/framework/web/WebRequestModule.h"

#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/web/WebRequestEvents.h"

namespace plat {

int WebRequestModule::AddWebRequest(const std::string& webRequestUri, void* userData) {
    return Add(webRequestUri, std::nullopt, userData);
}

int WebRequestModule::AddWebRequest(const std::string& webRequestUri, const std::string& postData,
                                    void* userData) {
    return Add(webRequestUri, postData, userData);
}

// A refused address also gets a serial id here; its failure arrives through Update like the
// others. Without postData nothing is posted, while an empty string still makes a POST.
int WebRequestModule::Add(const std::string& uri, std::optional<std::string> postData, void* userData) {
    HttpClient::Request request;
    request.url = uri;
    request.postData = std::move(postData);
    int requestId = m_client.Submit(std::move(request));
    int serialId = m_nextSerialId++;
    m_waiting[requestId] = {uri, userData};
    m_serialOf[requestId] = serialId;
    return serialId;
}

// Progress is fetched because Poll delivers both lists, but it is not used. The event pool is
// looked up only when something has finished.
void WebRequestModule::Update(float, float) {
    std::vector<HttpClient::Result> finished;
    std::vector<HttpClient::Progress> progress;
    m_client.Poll(finished, progress);
    if (finished.empty()) return;
    EventPool& events = ModuleRegistry::Require().Get<EventPool>();
    for (HttpClient::Result& result : finished) {
        auto it = m_waiting.find(result.id);
        if (it == m_waiting.end()) continue;
        // Copied before the entry is erased, as the events below still need the address and user
        // data.
        Waiting waiting = it->second;
        int serialId = m_serialOf[result.id];
        m_waiting.erase(it);
        m_serialOf.erase(result.id);
        if (result.ok) {
            events.Fire(this, WebRequestSuccessEventArgs::Create(serialId, waiting.uri,
                                                                 std::move(result.body), waiting.userData));
        } else {
            Log::Warning("Web request '{}' failed: {}", waiting.uri, result.error);
            events.Fire(this, WebRequestFailureEventArgs::Create(serialId, waiting.uri, result.error,
                                                                 waiting.userData));
        }
    }
}

void WebRequestModule::Shutdown() {
    // Results polled after this find no entry, so Update skips them without firing an event.
    m_waiting.clear();
}

}  // namespace plat
