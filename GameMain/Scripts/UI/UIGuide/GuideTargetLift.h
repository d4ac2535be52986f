#pragma once

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace plat {
class Canvas;
}

namespace Varnel {

// Lifts tutorial targets above every other screen (a canvas of their own sorting at 10101, plus a hit
// receiver) and puts each back as it was when the arrow that lifted it goes away.
class GuideTargetLift {
public:
    static constexpr int SortingOrder = 10101;
    static constexpr int AllShaderChannels = 31;

    // Reuses a canvas the target has. The first lift of a target remembers its sorting.
    void Lift(plat::Transform* target);
    // Every lifted target that still exists gets its sorting back.
    void RestoreAll();
    // Switches the target's canvas and hit receiver off (nothing calls it).
    static void Remove(plat::Transform* target);
    int LiftedCount() const { return static_cast<int>(m_lifted.size()); }

private:
    struct Lifted {
        plat::Handle<plat::Canvas> canvas;
        bool overrideSorting = false;
        int sortingOrder = 0;
    };
    std::vector<Lifted> m_lifted;
};

}  // namespace Varnel
