/*
 * Defines the two records that report how a dictionary load ended. Create takes a record from the
 * ReferencePool and fills its fields, the caller hands it to the EventPool, and Clear puts the
 * fields back to their defaults so that the object can be reused.
 */
#pragma once

#include <string>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

class LoadDictionarySuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadDictionarySuccessEventArgs");
    int Id() const override { return EventId; }
    std::string DictionaryAssetName;
    float Duration = 0;
    void* UserData = nullptr;
    static LoadDictionarySuccessEventArgs* Create(std::string name, float duration, void* userData) {
        auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
        e->DictionaryAssetName = std::move(name);
        e->Duration = duration;
        // Carried as given; the record does not own or free it.
        e->UserData = userData;
        return e;
    }
    // Assigning a fresh object also resets fields added later, so no name or pointer from an
    // earlier load stays in a pooled record.
    void Clear() override { *this = LoadDictionarySuccessEventArgs(); }
};

class LoadDictionaryFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadDictionaryFailureEventArgs");
    int Id() const override { return EventId; }
    std::string DictionaryAssetName;
    std::string ErrorMessage;
    void* UserData = nullptr;
    static LoadDictionaryFailureEventArgs* Create(std::string name, std::string error, void* userData) {
        auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
        e->DictionaryAssetName = std::move(name);
        e->ErrorMessage = std::move(error);
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = LoadDictionaryFailureEventArgs(); }
};

}  // namespace plat
