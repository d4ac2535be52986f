/*
 * Carries the course of a resource download to listeners, with one event class each for start,
 * progress, success and failure. Each Create takes an object from the reference pool, fills it and
 * returns a raw pointer, which the resource module's FireEvent hands to the event pool or gives
 * back to the reference pool. A failure with tries left is followed by a new start event for the
 * same resource.
 */
#pragma once

#include <string>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventArgs.h"

namespace plat {

// One resource download began (again, after a failure, with a higher retry count).
class ResourceUpdateStartEventArgs : public GameEventArgs {
public:
    // The id derives from this string, not from the class name, so renaming the class alone leaves
    // it unchanged.
    static constexpr int EventId = ::plat::GameEventId("plat.ResourceUpdateStartEventArgs");
    int Id() const override { return EventId; }
    // DownloadPath is empty when the resource name can not be placed inside the read-write folder.
    std::string Name, DownloadPath, DownloadUri;
    // The resource module passes 0, as nothing has been received when it creates this event.
    int CurrentLength = 0;
    int ZipLength = 0;
    int RetryCount = 0;
    static ResourceUpdateStartEventArgs* Create(std::string name, std::string downloadPath,
                                                std::string downloadUri, int currentLength, int zipLength,
                                                int retryCount) {
        auto* e = ReferencePool::Acquire<ResourceUpdateStartEventArgs>();
        e->Name = std::move(name);
        e->DownloadPath = std::move(downloadPath);
        e->DownloadUri = std::move(downloadUri);
        e->CurrentLength = currentLength;
        e->ZipLength = zipLength;
        e->RetryCount = retryCount;
        return e;
    }
    // Assigns a newly built object, so the strings are emptied and a field added later is reset
    // without being listed here.
    void Clear() override { *this = ResourceUpdateStartEventArgs(); }
};

// Progress of a running resource download, raised when the HTTP client reports some. The version
// list download raises none.
class ResourceUpdateChangedEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.ResourceUpdateChangedEventArgs");
    int Id() const override { return EventId; }
    std::string Name, DownloadPath, DownloadUri;
    // The amount received so far, measured against the compressed ZipLength and not against the
    // unpacked size.
    int CurrentLength = 0;
    int ZipLength = 0;
    static ResourceUpdateChangedEventArgs* Create(std::string name, std::string downloadPath,
                                                  std::string downloadUri, int currentLength, int zipLength) {
        auto* e = ReferencePool::Acquire<ResourceUpdateChangedEventArgs>();
        e->Name = std::move(name);
        e->DownloadPath = std::move(downloadPath);
        e->DownloadUri = std::move(downloadUri);
        e->CurrentLength = currentLength;
        e->ZipLength = zipLength;
        return e;
    }
    void Clear() override { *this = ResourceUpdateChangedEventArgs(); }
};

// The resource arrived, matched its lengths and digests, and is in place.
class ResourceUpdateSuccessEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.ResourceUpdateSuccessEventArgs");
    int Id() const override { return EventId; }
    std::string Name, DownloadPath, DownloadUri;
    // Length is the unpacked size, ZipLength the size that was transferred.
    int Length = 0;
    int ZipLength = 0;
    static ResourceUpdateSuccessEventArgs* Create(std::string name, std::string downloadPath,
                                                  std::string downloadUri, int length, int zipLength) {
        auto* e = ReferencePool::Acquire<ResourceUpdateSuccessEventArgs>();
        e->Name = std::move(name);
        e->DownloadPath = std::move(downloadPath);
        e->DownloadUri = std::move(downloadUri);
        e->Length = length;
        e->ZipLength = zipLength;
        return e;
    }
    void Clear() override { *this = ResourceUpdateSuccessEventArgs(); }
};

// A download failed or did not match; it is tried again until RetryCount reaches TotalRetryCount.
class ResourceUpdateFailureEventArgs : public GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("plat.ResourceUpdateFailureEventArgs");
    int Id() const override { return EventId; }
    std::string Name, DownloadUri, ErrorMessage;
    // Already counts the failure being reported, so the first one carries 1. With a
    // TotalRetryCount of 3, failures 1 and 2 lead to a new start and failure 3 is the last.
    int RetryCount = 0;
    int TotalRetryCount = 0;
    static ResourceUpdateFailureEventArgs* Create(std::string name, std::string downloadUri, int retryCount,
                                                  int totalRetryCount, std::string errorMessage) {
        auto* e = ReferencePool::Acquire<ResourceUpdateFailureEventArgs>();
        e->Name = std::move(name);
        e->DownloadUri = std::move(downloadUri);
        e->RetryCount = retryCount;
        e->TotalRetryCount = totalRetryCount;
        e->ErrorMessage = std::move(errorMessage);
        return e;
    }
    void Clear() override { *this = ResourceUpdateFailureEventArgs(); }
};

}  // namespace plat
