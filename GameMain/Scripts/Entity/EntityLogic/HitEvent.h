#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Varnel {

// A projectile's hit notification: parameterless handlers, added and removed by key. Raised handlers may
// remove themselves (or others) while it runs.
class HitEvent {
public:
    using Handler = std::function<void()>;
    // Replaces a handler of the same key (adding a handler twice keeps one).
    void Add(const void* key, Handler handler) {
        Remove(key);
        m_handlers.emplace_back(key, std::move(handler));
    }
    void Remove(const void* key) {
        std::erase_if(m_handlers, [key](const auto& h) { return h.first == key; });
    }
    void Clear() { m_handlers.clear(); }
    bool Empty() const { return m_handlers.empty(); }
    std::size_t Count() const { return m_handlers.size(); }
    void Raise() {
        auto copy = m_handlers;
        for (auto& [key, fn] : copy) {
            if (Contains(key) && fn) fn();
        }
    }

private:
    bool Contains(const void* key) const {
        for (const auto& h : m_handlers) {
            if (h.first == key) return true;
        }
        return false;
    }
    std::vector<std::pair<const void*, Handler>> m_handlers;
};

}  // namespace Varnel
