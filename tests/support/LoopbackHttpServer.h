#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A minimal HTTP/1.1 server on 127.0.0.1 for tests: answers GET requests from a table of paths, 404
// otherwise, one request per connection. Stops when destroyed.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();

    void Serve(const std::string& path, std::string body);
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int RequestCount(const std::string& path) const;

private:
    void Run();
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_bodies;
    std::map<std::string, int> m_requests;
    std::thread m_thread;
};
