/*
 * Switches the wave bar's visibility through one flag, so the same event serves both directions.
 */
#pragma once

#include "platform/framework/event/GameEventArgs.h"

namespace Varnel {

// The wave bar hides while a ball board runs.
class MainFormWaveProcessChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::plat::GameEventId("Varnel.MainFormWaveProcessChangeEventArgs");

    // The sense is inverted: true hides the bar, false lets it show.
    bool IsHideWaveProcess = false;

    static MainFormWaveProcessChangeEventArgs* Create(bool isHideWaveProcess, void* /*userData*/ = nullptr) {
        auto* e = plat::ReferencePool::Acquire<MainFormWaveProcessChangeEventArgs>();
        e->IsHideWaveProcess = isHideWaveProcess;
        return e;
    }

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
