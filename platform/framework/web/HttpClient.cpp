/*
 * Runs HTTP transfers one at a time on a worker thread and hands the outcomes back through a
 * polled list. Submit checks the address and queues a job, Worker takes jobs in order and runs
 * each through Perform, and Poll moves results and progress to the caller. The queues, counters
 * and stop flag are shared under m_mutex; Perform must run without that lock, because its progress
 * callback takes it. The destructor sets the flags, wakes both possible waits and joins the
 * thread.
 */
#include "platform/framework/web/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>

namespace plat {
namespace {

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

// The function-local static runs libcurl's global setup once, even with several threads calling,
// and its cleanup at program exit.
void EnsureCurl() {
    static CurlGlobal global;
}

bool IsLoopbackHost(std::string host) {
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    // 127.0.0.0/8, written as a dotted quad.
    int parts[4];
    char tail;
    if (std::sscanf(host.c_str(), "%d.%d.%d.%d%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) == 4) {
        for (int p : parts)
            if (p < 0 || p > 255) return false;
        return parts[0] == 127;
    }
    return false;
}

struct Transfer {
    HttpClient::Result* result;
    std::size_t maxBytes;
    bool tooLong = false;
    std::function<void(std::int64_t, std::int64_t)> onProgress;
};

// With maxBytes 10 and 8 bytes held, a chunk of 2 is stored but a chunk of 3 makes 11 and ends the
// transfer. Returning fewer bytes than given makes libcurl fail with a write error; tooLong lets
// Perform report the real cause.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->result->body.size() + n > t->maxBytes) {
        t->tooLong = true;
        return 0;  // aborts the transfer
    }
    t->result->body.insert(t->result->body.end(), data, data + n);
    return n;
}

// libcurl passes the total first, onProgress takes the received count first. Returning 0 lets the
// transfer continue; the upload counts are ignored.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->onProgress) t->onProgress(now, total);
    return 0;
}

}  // namespace

// Parses with libcurl's own URL parser, the library that later fetches the address. Static and
// usable without a client, hence its own EnsureCurl call.
bool HttpClient::IsAllowedUrl(std::string_view url, std::string* why) {
    EnsureCurl();
    auto refuse = [&](const std::string& reason) {
        if (why) *why = reason;
        return false;
    };
    CURLU* parsed = curl_url();
    // With no flags, an address without a scheme is rejected rather than completed by a guess.
    if (curl_url_set(parsed, CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        curl_url_cleanup(parsed);
        return refuse("malformed address");
    }
    char* scheme = nullptr;
    char* host = nullptr;
    curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
    curl_url_get(parsed, CURLUPART_HOST, &host, 0);
    std::string s = scheme ? scheme : "";
    std::string h = host ? host : "";
    // Both strings were allocated by libcurl and must go back through curl_free; the copies above
    // are used from here on.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    if (s == "https" && !h.empty()) return true;
    if (s == "http" && IsLoopbackHost(h)) return true;
    return refuse("only https addresses (or http on a loopback host) are fetched");
}

HttpClient::HttpClient() {
    EnsureCurl();
}

// Queued jobs are dropped without a result. The worker may be blocked in one of two places:
// curl_multi_wakeup ends the poll inside a transfer, m_wake the wait for jobs.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        m_cancel = true;
        m_jobs.clear();
        // Done under the lock, as the worker clears m_multi under the same lock before freeing the
        // handle.
        if (m_multi) curl_multi_wakeup(static_cast<CURLM*>(m_multi));
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

// A refused address still gets an id, with its failure put straight on the finished list. The
// thread starts with the first accepted request.
int HttpClient::Submit(Request request) {
    std::lock_guard lock(m_mutex);
    int id = m_nextId++;
    std::string why;
    if (!IsAllowedUrl(request.url, &why)) {
        Result refused;
        refused.id = id;
        refused.error = "Refused address '" + request.url + "': " + why;
        m_finished.push_back(std::move(refused));
        return id;
    }
    m_jobs.push_back({id, std::move(request)});
    if (!m_thread.joinable()) m_thread = std::thread([this] { Worker(); });
    m_wake.notify_one();
    return id;
}

// Appends to both vectors without clearing them. One request can appear several times in progress,
// oldest first.
void HttpClient::Poll(std::vector<Result>& finished, std::vector<Progress>& progress) {
    std::lock_guard lock(m_mutex);
    finished.insert(finished.end(), std::make_move_iterator(m_finished.begin()),
                    std::make_move_iterator(m_finished.end()));
    m_finished.clear();
    progress.insert(progress.end(), m_progress.begin(), m_progress.end());
    m_progress.clear();
}

// Counts queued, running and finished but not yet collected requests, so it reaches 0 only after
// Poll has taken the last result.
std::size_t HttpClient::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size() + static_cast<std::size_t>(m_running) + m_finished.size();
}

void HttpClient::Worker() {
    CURLM* multi = curl_multi_init();
    {
        std::lock_guard lock(m_mutex);
        m_multi = multi;
    }
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
            // Checked before taking a job, so stopping wins over queued work.
            if (m_stop) {
                m_multi = nullptr;
                curl_multi_cleanup(multi);
                return;
            }
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            // Raised under the same lock that removes the job, and lowered below together with
            // storing the result, so Pending never loses sight of a request.
            ++m_running;
        }
        Result result = Perform(job);
        std::lock_guard lock(m_mutex);
        --m_running;
        m_finished.push_back(std::move(result));
    }
}

// Blocks until the transfer ends or is cancelled. On failure the body is emptied, so no partial
// data reaches the caller.
HttpClient::Result HttpClient::Perform(const Job& job) {
    Result result;
    result.id = job.id;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "Can not start a web request.";
        return result;
    }
    Transfer transfer{&result, job.request.maxBytes, false, {}};
    int id = job.id;
    transfer.onProgress = [this, id](std::int64_t now, std::int64_t total) {
        std::lock_guard lock(m_mutex);
        m_progress.push_back({id, now, total});
    };
    char errorText[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, job.request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect target would not have passed IsAllowedUrl. A 301 therefore ends as the error
    // "HTTP status 301".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which does not suit a transfer outside the
    // main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, job.request.timeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    if (job.request.postData) {
        // libcurl keeps only the pointer, so job must stay unchanged until the transfer ends. The
        // explicit size allows zero bytes in the data.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, job.request.postData->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(job.request.postData->size()));
    }
    // Through the multi handle, so that the destructor can wake the wait and cancel the transfer.
    CURLM* multi = static_cast<CURLM*>(m_multi);
    curl_multi_add_handle(multi, curl);
    CURLcode code = CURLE_OK;
    bool cancelled = false;
    for (int running = 1; running;) {
        if (m_cancel) {
            cancelled = true;
            break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        // Sleeps until there is socket activity, a wakeup or 1000 ms have passed, then m_cancel is
        // looked at again.
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    int left = 0;
    // Must come before the handle is removed, since removal discards its messages; the transfer's
    // own result code is found only here.
    while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) code = message->data.result;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    curl_multi_remove_handle(multi, curl);
    curl_easy_cleanup(curl);
    // The order matters: a cancelled or over-long transfer would otherwise be reported by a less
    // telling libcurl error.
    if (cancelled) {
        result.error = "Cancelled.";
        result.body.clear();
    } else if (transfer.tooLong) {
        result.error = "Response is longer than " + std::to_string(job.request.maxBytes) + " bytes.";
        result.body.clear();
    } else if (code != CURLE_OK) {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
        result.body.clear();
    } else if (result.status < 200 || result.status >= 300) {
        result.error = "HTTP status " + std::to_string(result.status);
        result.body.clear();
    } else {
        result.ok = true;
    }
    return result;
}

}  // namespace plat
