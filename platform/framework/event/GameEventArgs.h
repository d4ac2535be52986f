#pragma once

#include <atomic>

#include "platform/core/ReferencePool.h"
#include "platform/framework/event/GameEventId.h"

namespace plat {

// Base of every event record. Records are pooled: taken with the class's static Create, handed to the event
// pool with Fire, and released back to the reference pool by the event pool after delivery.
class GameEventArgs : public IReference {
public:
    virtual int Id() const = 0;

    // Event classes take their static EventId from their full name:
    //     static constexpr int EventId = plat::GameEventId("plat.MyEventArgs");
    // A distinct id per class, given on first use, for events that are local to one place (tests).
    template <class T>
    static int IdFor() {
        static const int id = NextId();
        return id;
    }

private:
    static int NextId() {
        static std::atomic<int> next{1};
        return next.fetch_add(1);
    }
};

}  // namespace plat
