#pragma once

#include "GameMain/Scripts/Event/GameEventId.h"
#include "platform/framework/GameEventArgs.h"

namespace Varnel {

// The wave bar hides while a ball board runs.
class MainFormWaveProcessChangeEventArgs : public plat::GameEventArgs {
public:
    static constexpr int EventId = ::Varnel::GameEventId("Varnel.MainFormWaveProcessChangeEventArgs");

    bool IsHideWaveProcess = false;

    static MainFormWaveProcessChangeEventArgs* Create(bool isHideWaveProcess, void* userData = nullptr);

    int Id() const override { return EventId; }
    void Clear() override {}
};

}  // namespace Varnel
