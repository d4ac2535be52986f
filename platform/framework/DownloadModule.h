#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's download module as the game reads it: the current download speed during a resource
// update. Resource downloads themselves run in the resource module; nothing feeds the speed yet.
class DownloadModule : public FrameworkModule {
public:
    int Priority() const override { return ModulePriority::Download; }
    // Bytes per second.
    float CurrentSpeed() const { return m_currentSpeed; }
    void SetCurrentSpeed(float bytesPerSecond) { m_currentSpeed = bytesPerSecond; }

private:
    float m_currentSpeed = 0.0f;
};

}  // namespace plat
