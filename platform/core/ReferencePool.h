#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/FrameworkException.h"

namespace plat {

// A pooled record: taken from the pool, filled, handed on, and cleared when given back.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

// The pool owns every record it ever made; users never delete them. Release clears a record and keeps it
// for the next Acquire of the same type. Thread-safe, since events may be fired from other threads.
class ReferencePool {
public:
    template <class T>
    static T* Acquire() {
        static_assert(std::is_base_of_v<IReference, T>);
        std::lock_guard lock(Mutex());
        Bucket& bucket = Buckets()[std::type_index(typeid(T))];
        T* record = nullptr;
        if (!bucket.unused.empty()) {
            record = static_cast<T*>(bucket.unused.back());
            bucket.unused.pop_back();
        } else {
            auto made = std::make_unique<T>();
            record = made.get();
            bucket.all.push_back(std::move(made));
        }
        bucket.using_.insert(record);
        ++bucket.acquireCount;
        return record;
    }

    // Clears the record and keeps it. Releasing a record that is not in use is a programming error.
    static void Release(IReference* record);

    template <class T>
    static std::size_t UnusedCount() {
        return Count(typeid(T), false);
    }
    template <class T>
    static std::size_t UsingCount() {
        return Count(typeid(T), true);
    }
    template <class T>
    static std::size_t AcquireCount() {
        std::lock_guard lock(Mutex());
        auto it = Buckets().find(std::type_index(typeid(T)));
        return it == Buckets().end() ? 0 : it->second.acquireCount;
    }
    static bool IsInUse(const IReference* record);

    // Frees the unused records of every type (records in use stay owned by the pool).
    static void ClearUnused();

private:
    struct Bucket {
        std::vector<std::unique_ptr<IReference>> all;
        std::vector<IReference*> unused;
        std::unordered_set<IReference*> using_;
        std::size_t acquireCount = 0;
    };
    static std::size_t Count(const std::type_info& type, bool inUse);
    static std::mutex& Mutex();
    static std::unordered_map<std::type_index, Bucket>& Buckets();
};

}  // namespace plat
