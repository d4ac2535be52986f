#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// A subscriber of the event pool. Its identity is (owner, key): the key of a member handler is the member
// function itself, so subscribing the same member of the same owner twice is caught as a duplicate.
//     pool.Subscribe(Id, plat::EventHandler::Of(this, &MyForm::OnCoinChanged));
//     pool.Subscribe(Id, plat::EventHandler::Bind(this, "refresh", [this](void*, plat::GameEventArgs&)
//     {...}));
class EventHandler {
public:
    using Callback = std::function<void(void* sender, GameEventArgs& e)>;

    EventHandler() = default;

    template <class Owner>
    static EventHandler Of(Owner* owner, void (Owner::*method)(void* sender, GameEventArgs& e)) {
        EventHandler h;
        h.m_owner = owner;
        h.m_key.assign("m:");
        h.m_key.append(reinterpret_cast<const char*>(&method), sizeof(method));
        h.m_callback = [owner, method](void* sender, GameEventArgs& e) { (owner->*method)(sender, e); };
        return h;
    }

    // A callable with an explicit identity: `key` tells apart several handlers of one owner.
    static EventHandler Bind(const void* owner, std::string_view key, Callback callback) {
        EventHandler h;
        h.m_owner = owner;
        h.m_key.assign("k:");
        h.m_key.append(key);
        h.m_callback = std::move(callback);
        return h;
    }

    explicit operator bool() const { return static_cast<bool>(m_callback); }
    void operator()(void* sender, GameEventArgs& e) const { m_callback(sender, e); }
    const void* Owner() const { return m_owner; }

    // Same identity (the callables themselves are not compared).
    bool SameAs(const EventHandler& other) const { return m_owner == other.m_owner && m_key == other.m_key; }
    bool operator==(const EventHandler& other) const { return SameAs(other); }

private:
    const void* m_owner = nullptr;
    std::string m_key;
    Callback m_callback;
};

}  // namespace plat
