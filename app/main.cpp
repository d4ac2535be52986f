#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"

int main(int, char**) {
    plat::MainLoop loop(plat::MainLoop::ClockMode::Virtual);
    plat::Log::Info("varnel starting");
    return loop.Run(1);
}
