#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/Object.h"

namespace plat {

// A weak reference to an object or component that reads as null once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}             // NOLINT
    Handle(T* target) { Reset(target); }  // NOLINT: handles are taken from plain pointers everywhere
    template <class U>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

    void Reset(T* target = nullptr) {
        m_target = target;
        m_alive = target ? static_cast<const Object*>(target)->AliveFlag() : nullptr;
    }
    T* get() const { return (m_alive && *m_alive) ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace plat
