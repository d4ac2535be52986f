#pragma once

#include <cstring>
#include <functional>
#include <vector>

namespace plat {

// A widget event (a click, a value change). Listeners run in the order added; a listener may add or
// remove listeners while the event runs (the change applies from the next invocation). A member
// function of an owner is identified by the pair, so it can be removed by naming it again.
template <class... Args>
class UIEvent {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn) { return Add(std::move(fn), nullptr, {}); }
    template <class T>
    int AddListener(T* owner, void (T::*method)(Args...)) {
        return Add([owner, method](Args... a) { (owner->*method)(a...); }, owner, Key(method));
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
    }
    template <class T>
    void RemoveListener(T* owner, void (T::*method)(Args...)) {
        const auto key = Key(method);
        std::erase_if(m_listeners, [&](const Listener& l) { return l.owner == owner && l.method == key; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int GetListenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) {
        auto snapshot = m_listeners;
        for (auto& l : snapshot) l.fn(args...);
    }

private:
    struct Listener {
        int id;
        const void* owner;
        std::vector<unsigned char> method;
        Fn fn;
    };
    template <class M>
    static std::vector<unsigned char> Key(M method) {
        std::vector<unsigned char> k(sizeof(M));
        std::memcpy(k.data(), &method, sizeof(M));
        return k;
    }
    int Add(Fn fn, const void* owner, std::vector<unsigned char> method) {
        m_listeners.push_back({m_nextId, owner, std::move(method), std::move(fn)});
        return m_nextId++;
    }
    std::vector<Listener> m_listeners;
    int m_nextId = 1;
};

}  // namespace plat
