#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The language setting was stored and saved.
class LanguageChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.LanguageChangeEventArgs");

    static LanguageChangeEventArgs* Create(void* /*userData*/ = nullptr) {
        return plat::ReferencePool::Acquire<LanguageChangeEventArgs>();
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
