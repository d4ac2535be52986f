/*
 * Builds its whole picture once in Start(): the points go into a line renderer that the component
 * adds to its own object.
 */
#include "GameMain/Scripts/Level/Decoration/DrawLine.h"

#include "platform/core/MainLoop.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(DrawLine);

void DrawLine::Start() {
    pos = {plat::Vector3{0, 0, 1}, plat::Vector3{0, 1, 0}, plat::Vector3{1, 0, 0}, plat::Vector3{2, 1, 1}};
    line = gameObject()->AddComponent<plat::LineRenderer>();
    // The count comes first, sizing the line to 4 points before indices 0 to 3 are written.
    line->SetPositionCount(static_cast<int>(pos.size()));
    for (int i = 0; i < static_cast<int>(pos.size()); ++i) line->SetPosition(i, pos[i]);
    line->startColor = plat::Color(0, 0, 1, 1);
    line->endColor = plat::Color(1, 0, 0, 1);
    line->startWidth = 0.09f;
    line->endWidth = 0.09f;
    // Without a current main loop, startTime keeps its initial 0.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) startTime = static_cast<float>(loop->Time().time);
}

}  // namespace Varnel
