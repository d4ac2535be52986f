#pragma once

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"

namespace plat {
class BoxCollider2D;
}

namespace Varnel {

// Divides a rectangle of the board into numbered areas (from 1, row by row from the bottom left), each
// bound to the physics layer "AreaLayer{n}".
class BallLevelAreaSplitManager : public plat::Component {
    PLAT_COMPONENT("Varnel.BallLevelAreaSplitManager")
public:
    plat::Handle<plat::BoxCollider2D> areaSplitBox;
    int rowCount = 3;
    int columnCount = 4;

    int GetAreaNumber(plat::Vector2 position) const;
    bool IsPointInBounds(plat::Vector2 position) const;
    plat::Vector2 GetAreaCenter(int areaNumber) const;
    void DrawNumber(int number, plat::Vector2 position) const;

    const std::map<int, int>& areaLayerMapping() const { return m_areaLayerMapping; }
    int allAreaCount() const { return m_allAreaCount; }
    // Names the layers "AreaLayer1".. on the indices from `firstLayer` that are still unnamed.
    static void RegisterAreaLayers(int count, int firstLayer = 20);

    void Fields(plat::FieldVisitor& v) override;

protected:
    // At start rather than at wake-up: the box on a child is in the simulation only once the tree is.
    void Start() override;

private:
    std::map<int, int> m_areaLayerMapping;
    plat::Vector2 m_leftBottomPoint, m_rightBottomPoint, m_leftTopPoint, m_rightTopPoint;
    std::vector<std::vector<plat::Vector2>> m_areaPoints;
    float m_areaWidth = 0.0f;
    float m_areaHeight = 0.0f;
    int m_allAreaCount = 0;
};

}  // namespace Varnel
