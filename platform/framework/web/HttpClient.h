#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace plat {

// Fetches URLs with libcurl on a worker thread; the main thread collects results with Poll.
// Only https addresses are fetched, and plain http only on a loopback host (local test servers).
// Redirects are not followed, and a response longer than the request's limit fails. Destroying the client
// cancels a running transfer at once (a stalled server does not hold the game's exit).
class HttpClient {
public:
    struct Request {
        std::string url;
        std::optional<std::string> postData;
        std::size_t maxBytes = 64u << 20;
        long timeoutSeconds = 30;
    };
    struct Progress {
        int id;
        std::int64_t received;
        std::int64_t total;  // 0 when the server did not say
    };
    struct Result {
        int id = 0;
        bool ok = false;
        long status = 0;
        std::vector<std::uint8_t> body;
        std::string error;
    };

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Answers the request id. A refused address completes as a failure at the next Poll, never inline.
    int Submit(Request request);
    // Main thread: takes what finished, and the latest progress of running requests, since the last call.
    void Poll(std::vector<Result>& finished, std::vector<Progress>& progress);
    std::size_t Pending() const;

    // Whether an address may be fetched; `why` names the reason for a refusal.
    static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);

private:
    struct Job {
        int id;
        Request request;
    };
    void Worker();
    Result Perform(const Job& job);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::vector<Result> m_finished;
    std::vector<Progress> m_progress;
    int m_nextId = 1;
    int m_running = 0;
    bool m_stop = false;
    std::atomic<bool> m_cancel{false};
    void* m_multi = nullptr;  // the worker's libcurl multi handle, woken to cancel (guarded by m_mutex)
    std::thread m_thread;
};

}  // namespace plat
