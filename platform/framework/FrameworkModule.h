#pragma once

namespace plat {

// The fixed update order of the framework's modules: higher first. Modules of equal priority update in the
// order they were created. Shutdown runs in the reverse order.
struct ModulePriority {
    static constexpr int Event = 1000;  // event dispatch first, so this frame's modules see last frame's news
    static constexpr int Resource = 900;  // load callbacks
    static constexpr int Config = 850;
    static constexpr int DataTable = 840;
    static constexpr int Localization = 830;
    static constexpr int Scene = 800;
    static constexpr int Procedure = 700;
    static constexpr int Fsm = 650;
    static constexpr int UI = 600;
    static constexpr int Entity = 500;
    static constexpr int Item = 450;
    static constexpr int ObjectPool = 400;
    static constexpr int Sound = 300;
    static constexpr int WebRequest = 250;
    static constexpr int Download = 240;
    static constexpr int Network = 230;
    static constexpr int Data = 200;
    static constexpr int Task = 150;
    static constexpr int Setting = 100;
    static constexpr int Default = 0;
};

// A framework module: created on first request from the ModuleRegistry, updated once per frame.
class FrameworkModule {
public:
    virtual ~FrameworkModule() = default;
    virtual int Priority() const { return ModulePriority::Default; }
    // Game (scaled) and real seconds of this frame.
    virtual void Update(float elapsed, float realElapsed) {
        (void)elapsed;
        (void)realElapsed;
    }
    virtual void Shutdown() {}
};

}  // namespace plat
