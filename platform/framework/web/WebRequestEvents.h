/*
 * Defines the two events that report how a web request ended, one for success and one for failure.
 * Both are pooled: Create acquires an object and fills all its fields, and Clear empties them
 * again so that a reused object carries nothing over. A new field therefore has to be handled in
 * both methods.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A web request answered with a success status; the body is kept whole.
class WebRequestSuccessEventArgs : public GameEventArgs {
public:
    // Computed at compile time from the string, so event classes need different strings to have
    // different ids.
    static constexpr int EventId = ::plat::GameEventId("plat.WebRequestSuccessEventArgs");
    int Id() const override { return EventId; }

    int SerialId() const { return m_serialId; }
    const std::string& WebRequestUri() const { return m_uri; }
    // Refers to the event's own buffer, which Clear empties; a receiver that needs the bytes for
    // longer must copy them.
    const std::vector<std::uint8_t>& GetWebResponseBytes() const { return m_bytes; }
    void* UserData() const { return m_userData; }

    // Takes the address and body by value and moves them in, so a caller that moves a large body
    // in avoids copying it.
    static WebRequestSuccessEventArgs* Create(int serialId, std::string uri, std::vector<std::uint8_t> bytes,
                                              void* userData) {
        auto* e = ReferencePool::Acquire<WebRequestSuccessEventArgs>();
        e->m_serialId = serialId;
        e->m_uri = std::move(uri);
        e->m_bytes = std::move(bytes);
        e->m_userData = userData;
        return e;
    }
    void Clear() override {
        m_serialId = 0;
        m_uri.clear();
        m_bytes.clear();
        // Only the pointer is dropped. The event does not own the user data, so freeing it is up
        // to whoever made the request.
        m_userData = nullptr;
    }

private:
    int m_serialId = 0;
    std::string m_uri;
    std::vector<std::uint8_t> m_bytes;
    void* m_userData = nullptr;
};

// A web request that failed: refused address, network error, error status or an over-long answer.
class WebRequestFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.WebRequestFailureEventArgs");
    int Id() const override { return EventId; }

    int SerialId() const { return m_serialId; }
    const std::string& WebRequestUri() const { return m_uri; }
    // Text meant for reading. No status number is stored beside it, so a receiver can learn an
    // HTTP status only from the message.
    const std::string& ErrorMessage() const { return m_error; }
    void* UserData() const { return m_userData; }

    static WebRequestFailureEventArgs* Create(int serialId, std::string uri, std::string error,
                                              void* userData) {
        auto* e = ReferencePool::Acquire<WebRequestFailureEventArgs>();
        e->m_serialId = serialId;
        e->m_uri = std::move(uri);
        e->m_error = std::move(error);
        e->m_userData = userData;
        return e;
    }
    // Resets the same four fields that Create sets, including the error text of the previous
    // failure.
    void Clear() override {
        m_serialId = 0;
        m_uri.clear();
        m_error.clear();
        m_userData = nullptr;
    }

private:
    int m_serialId = 0;
    std::string m_uri;
    std::string m_error;
    void* m_userData = nullptr;
};

}  // namespace plat
