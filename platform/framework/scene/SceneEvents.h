/*
 * Defines the event objects that report the outcome and progress of scene loading and unloading. A
 * sender calls Create, which takes an object from ReferencePool and fills in its fields, and then
 * hands it to the event system. Receivers recognise the kind of event by its EventId, a
 * compile-time constant derived from the quoted name. Because the objects are pooled, Clear has to
 * bring back every default before an object serves again.
 */
#pragma once

#include <string>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

class LoadSceneSuccessEventArgs : public GameEventArgs {
public:
    // The id is computed from this text, so two event classes must not share it, and changing the
    // text changes the id.
    static constexpr int EventId = ::plat::GameEventId("plat.LoadSceneSuccessEventArgs");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    // Seconds spent inside the load call itself; time spent waiting in the request queue is not
    // counted.
    float Duration = 0;
    // Handed through untouched from the request. The event does not own it, and Clear only forgets
    // the pointer.
    void* UserData = nullptr;
    static LoadSceneSuccessEventArgs* Create(std::string name, float duration, void* userData) {
        auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
        e->SceneAssetName = std::move(name);
        e->Duration = duration;
        e->UserData = userData;
        return e;
    }
    // Assigning a fresh object resets every field at once, so a field added later is covered as
    // long as it has a default initializer.
    void Clear() override { *this = LoadSceneSuccessEventArgs(); }
};

class LoadSceneFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadSceneFailureEventArgs");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    // Readable text for logs or display; the event carries no separate error code.
    std::string ErrorMessage;
    void* UserData = nullptr;
    static LoadSceneFailureEventArgs* Create(std::string name, std::string error, void* userData) {
        auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
        e->SceneAssetName = std::move(name);
        e->ErrorMessage = std::move(error);
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = LoadSceneFailureEventArgs(); }
};

class LoadSceneUpdateEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadSceneUpdateEventArgs");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    // A fraction, where 1 means the scene is completely loaded.
    float Progress = 0;
    void* UserData = nullptr;
    static LoadSceneUpdateEventArgs* Create(std::string name, float progress, void* userData) {
        auto* e = ReferencePool::Acquire<LoadSceneUpdateEventArgs>();
        e->SceneAssetName = std::move(name);
        e->Progress = progress;
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = LoadSceneUpdateEventArgs(); }
};

class LoadSceneDependencyAssetEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.LoadSceneDependencyAssetEventArgs");
    int Id() const override { return EventId; }
    std::string SceneAssetName, DependencyAssetName;
    int LoadedCount = 0, TotalCount = 0;
    void* UserData = nullptr;
    static LoadSceneDependencyAssetEventArgs* Create(std::string name, std::string dependency, int loaded,
                                                     int total, void* userData) {
        // Every field is assigned here, so nothing from an earlier use of the pooled object can
        // show through.
        auto* e = ReferencePool::Acquire<LoadSceneDependencyAssetEventArgs>();
        e->SceneAssetName = std::move(name);
        e->DependencyAssetName = std::move(dependency);
        e->LoadedCount = loaded;
        e->TotalCount = total;
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = LoadSceneDependencyAssetEventArgs(); }
};

class UnloadSceneSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.UnloadSceneSuccessEventArgs");
    int Id() const override { return EventId; }
    std::string SceneAssetName;
    void* UserData = nullptr;
    static UnloadSceneSuccessEventArgs* Create(std::string name, void* userData) {
        auto* e = ReferencePool::Acquire<UnloadSceneSuccessEventArgs>();
        e->SceneAssetName = std::move(name);
        e->UserData = userData;
        return e;
    }
    void Clear() override { *this = UnloadSceneSuccessEventArgs(); }
};

}  // namespace plat
