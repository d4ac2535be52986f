/*
 * Keeps one bucket per concrete record type, with a single mutex over all of them. A record moves
 * from the in-use set to the unused list on Release and back on Acquire, while the bucket's owning
 * list holds it until ClearUnused frees it.
 */
#include "platform/core/ReferencePool.h"

#include <algorithm>
#include <string>

namespace plat {

std::mutex& ReferencePool::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::unordered_map<std::type_index, ReferencePool::Bucket>& ReferencePool::Buckets() {
    static std::unordered_map<std::type_index, Bucket> buckets;
    return buckets;
}

void ReferencePool::Release(IReference* record) {
    if (record == nullptr) throw FrameworkException("Reference is invalid.");
    // Clear outside the lock: a record may give back records it holds.
    {
        std::lock_guard lock(Mutex());
        Bucket& bucket = Buckets()[std::type_index(typeid(*record))];
        // Taken out of the in-use set before Clear runs, so a second Release of the same record
        // throws instead of listing it twice.
        if (bucket.using_.erase(record) == 0)
            throw FrameworkException(std::string("Reference is not in use: ") + typeid(*record).name());
    }
    // The mutex is not recursive, so a Clear that releases other records would deadlock under the
    // lock. The record becomes available to Acquire only after it is cleared.
    record->Clear();
    std::lock_guard lock(Mutex());
    Buckets()[std::type_index(typeid(*record))].unused.push_back(record);
}

bool ReferencePool::IsInUse(const IReference* record) {
    if (record == nullptr) return false;
    std::lock_guard lock(Mutex());
    auto it = Buckets().find(std::type_index(typeid(*record)));
    return it != Buckets().end() && it->second.using_.count(const_cast<IReference*>(record)) > 0;
}

std::size_t ReferencePool::Count(const std::type_info& type, bool inUse) {
    std::lock_guard lock(Mutex());
    auto it = Buckets().find(std::type_index(type));
    if (it == Buckets().end()) return 0;
    return inUse ? it->second.using_.size() : it->second.unused.size();
}

void ReferencePool::ClearUnused() {
    std::lock_guard lock(Mutex());
    for (auto& [type, bucket] : Buckets()) {
        std::unordered_set<IReference*> unused(bucket.unused.begin(), bucket.unused.end());
        bucket.all.erase(
            std::remove_if(bucket.all.begin(), bucket.all.end(),
                           [&](const std::unique_ptr<IReference>& r) { return unused.count(r.get()) > 0; }),
            bucket.all.end());
        // These pointers now refer to freed records and must go before the lock is released.
        bucket.unused.clear();
    }
}

}  // namespace plat
