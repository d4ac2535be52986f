#pragma once

#include <string>

namespace plat {

class Camera;
struct DrawList;

// A component that draws itself in the world pass (skeletons and other kinds the engine does not know),
// sorted with the sprites by its sorting layer and order.
class WorldDrawable {
public:
    virtual ~WorldDrawable() = default;
    virtual const std::string& drawSortingLayer() const = 0;
    virtual int drawSortingOrder() const = 0;
    virtual void DrawWorld(const Camera& camera, DrawList& out) const = 0;
};

}  // namespace plat
