/*
 * Files 2D colliders by position in a tree of rectangles, where a node that grows too full splits
 * into quadrants. Insert() and Retrieve() both choose their way down with GetIndex(). A collider
 * is placed by its bounds at insertion and isn't refiled when it moves. The tree holds plain
 * pointers and doesn't own the colliders.
 */
#include "GameMain/Scripts/Level/Decoration/QuadTree.h"

#include "platform/engine/physics/Collider2D.h"

namespace Varnel {

void QuadTree::Clear() {
    objects.clear();
    for (auto& node : nodes) {
        if (node) node->Clear();
        // With the children gone, nodes[0] is null again and the node counts as unsplit.
        node.reset();
    }
}

// The order must match GetIndex(): right bottom, left bottom, left top, right top.
void QuadTree::Split() {
    const float w = bounds.width / 2, h = bounds.height / 2, x = bounds.x, y = bounds.y;
    nodes[0] = std::make_unique<QuadTree>(level + 1, plat::Rect(x + w, y, w, h));
    nodes[1] = std::make_unique<QuadTree>(level + 1, plat::Rect(x, y, w, h));
    nodes[2] = std::make_unique<QuadTree>(level + 1, plat::Rect(x, y + h, w, h));
    nodes[3] = std::make_unique<QuadTree>(level + 1, plat::Rect(x + w, y + h, w, h));
}

int QuadTree::GetIndex(const plat::Collider2D* obj) const {
    if (!obj) return -1;
    const plat::Bounds b = obj->bounds();
    const float midX = bounds.x + bounds.width / 2, midY = bounds.y + bounds.height / 2;
    // The comparisons are strict, so a box that touches a midline gets -1: with the middle at 50,
    // a box from 10 to 50 is neither left nor right.
    const bool bottom = b.max().y<midY, top = b.min().y> midY;
    const bool left = b.max().x<midX, right = b.min().x> midX;
    if (right && bottom) return 0;
    if (left && bottom) return 1;
    if (left && top) return 2;
    if (right && top) return 3;
    return -1;
}

void QuadTree::Insert(plat::Collider2D* obj) {
    if (nodes[0]) {
        const int index = GetIndex(obj);
        if (index != -1) {
            nodes[index]->Insert(obj);
            return;
        }
    }
    objects.push_back(obj);
    // At the level limit a node may exceed MAX_OBJECTS, which ends the splitting when many
    // colliders share one spot.
    if (static_cast<int>(objects.size()) <= MAX_OBJECTS || level >= MAX_LEVELS) return;
    if (!nodes[0]) Split();
    std::vector<plat::Collider2D*> kept;
    for (plat::Collider2D* o : objects) {
        const int index = GetIndex(o);
        if (index != -1)
            nodes[index]->Insert(o);
        else
            kept.push_back(o);
    }
    objects.swap(kept);
}

std::vector<plat::Collider2D*>& QuadTree::Retrieve(std::vector<plat::Collider2D*>& returnObjects,
                                                   const plat::Collider2D* obj) const {
    const int index = GetIndex(obj);
    if (index != -1 && nodes[0]) nodes[index]->Retrieve(returnObjects, obj);
    // Appends without clearing the caller's list, deeper nodes first, and obj itself can be among
    // the results.
    returnObjects.insert(returnObjects.end(), objects.begin(), objects.end());
    return returnObjects;
}

}  // namespace Varnel
