/*
 * Answers HTTP requests one connection at a time on a background thread: read up to the end of the
 * headers, look the path up, send, close. The table of bodies and the request counts are shared
 * with the test's thread under m_mutex, and m_stop ends the loop. The socket listens before the
 * constructor returns, so a client can connect straight away.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

LoopbackHttpServer::LoopbackHttpServer() {
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int yes = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads it back for BaseUrl.
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(m_listen, 16);
    socklen_t len = sizeof(addr);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_thread = std::thread([this] { Run(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // The thread is joined before the socket is closed, so Run never polls a closed descriptor.
    m_stop = true;
    m_thread.join();
    ::close(m_listen);
}

void LoopbackHttpServer::Serve(const std::string& path, std::string body) {
    std::lock_guard lock(m_mutex);
    m_bodies[path] = std::move(body);
}

int LoopbackHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_mutex);
    auto it = m_requests.find(path);
    return it == m_requests.end() ? 0 : it->second;
}

void LoopbackHttpServer::Run() {
    while (!m_stop) {
        pollfd pfd{m_listen, POLLIN, 0};
        // Wakes at least every 50 ms when idle, to look at m_stop.
        if (::poll(&pfd, 1, 50) <= 0) continue;
        int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        std::string request;
        char buffer[4096];
        // The headers may arrive in several pieces. Reading also ends at 64 KiB, after two seconds
        // of silence or when the client closes.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            pollfd cfd{client, POLLIN, 0};
            if (::poll(&cfd, 1, 2000) <= 0) break;
            ssize_t n = ::recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        std::string path;
        // For "GET /a HTTP/1.1" the next space is at 6, so 6 - 4 = 2 characters give "/a". Another
        // method leaves the path empty.
        if (request.rfind("GET ", 0) == 0) path = request.substr(4, request.find(' ', 4) - 4);
        std::string status = "404 Not Found", body;
        {
            std::lock_guard lock(m_mutex);
            // Counted before the reply is sent, so a client holding its answer is already
            // included; a 404 counts too.
            ++m_requests[path];
            auto it = m_bodies.find(path);
            if (it != m_bodies.end()) {
                status = "200 OK";
                body = it->second;
            }
        }
        std::string response = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n" + body;
        std::size_t sent = 0;
        while (sent < response.size()) {
            // MSG_NOSIGNAL turns a client that hung up into an error instead of a SIGPIPE that
            // would end the process.
            ssize_t n = ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }
}
