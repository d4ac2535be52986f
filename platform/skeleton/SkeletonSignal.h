#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace plat {

// A list of handlers bound by owners. A handler's identity is (owner, member function), so binding the same
// member of the same owner twice is caught; Unbind(owner) drops everything an owner bound. Raising it is
// safe while handlers bind and unbind.
template <class... Args>
class SkeletonSignal {
public:
    using Fn = std::function<void(Args...)>;

    template <class T>
    bool Bind(T* owner, void (T::*member)(Args...)) {
        std::string key = KeyOf(member);
        for (const auto& h : m_handlers) {
            if (!h.removed && h.owner == owner && h.key == key) {
                Log::Warning("Skeleton signal: handler already bound for this owner.");
                return false;
            }
        }
        m_handlers.push_back({owner, key, [owner, member](Args... a) { (owner->*member)(a...); }, false});
        return true;
    }
    template <class T>
    void Unbind(T* owner, void (T::*member)(Args...)) {
        std::string key = KeyOf(member);
        for (auto& h : m_handlers) {
            if (h.owner == owner && h.key == key) h.removed = true;
        }
        Compact();
    }
    // A free handler under an owner (lambdas); every call adds one.
    void Bind(const void* owner, Fn fn) { m_handlers.push_back({owner, {}, std::move(fn), false}); }
    void Unbind(const void* owner) {
        for (auto& h : m_handlers) {
            if (h.owner == owner) h.removed = true;
        }
        Compact();
    }
    void Clear() {
        for (auto& h : m_handlers) h.removed = true;
        Compact();
    }
    bool Empty() const {
        for (const auto& h : m_handlers) {
            if (!h.removed) return false;
        }
        return true;
    }

    void operator()(Args... args) {
        ++m_raising;
        // Handlers bound while raising wait for the next time.
        std::size_t n = m_handlers.size();
        for (std::size_t i = 0; i < n && i < m_handlers.size(); ++i) {
            if (m_handlers[i].removed) continue;
            Fn fn = m_handlers[i].fn;
            fn(args...);
        }
        --m_raising;
        Compact();
    }

private:
    struct Handler {
        const void* owner;
        std::string key;
        Fn fn;
        bool removed;
    };
    template <class M>
    static std::string KeyOf(M member) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }
    void Compact() {
        if (m_raising == 0) std::erase_if(m_handlers, [](const Handler& h) { return h.removed; });
    }
    std::vector<Handler> m_handlers;
    int m_raising = 0;
};

}  // namespace plat
