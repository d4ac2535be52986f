#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/Rect.h"

namespace plat {
class Collider2D;
}

namespace Varnel {

// A development aid: a region quadtree of 2D colliders by their bounds. Nothing in the game queries it.
class QuadTree {
public:
    static constexpr int MAX_OBJECTS = 4;
    static constexpr int MAX_LEVELS = 5;

    QuadTree(int level, plat::Rect bounds) : level(level), bounds(bounds) {}

    void Clear();
    void Split();
    // The quarter that holds the collider's bounds whole: 0 lower right, 1 lower left, 2 upper left,
    // 3 upper right; -1 when they straddle a centre line.
    int GetIndex(const plat::Collider2D* obj) const;
    void Insert(plat::Collider2D* obj);
    std::vector<plat::Collider2D*>& Retrieve(std::vector<plat::Collider2D*>& returnObjects,
                                             const plat::Collider2D* obj) const;
    int Level() const { return level; }
    const std::vector<plat::Collider2D*>& Objects() const { return objects; }
    const QuadTree* Node(int i) const { return nodes[i].get(); }

private:
    int level;
    std::vector<plat::Collider2D*> objects;
    plat::Rect bounds;
    std::array<std::unique_ptr<QuadTree>, 4> nodes;
};

}  // namespace Varnel
