/*
 * Cuts the bounds of a box into a grid of equal cells at start and gives each cell number a
 * physics layer looked up by name. The corner points and cell sizes computed in Start are what the
 * point and number queries work from, so those answer usefully only after it has run with a box.
 */
#include "GameMain/Scripts/Level/BallLevelAreaSplitManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/PhysicsLayers.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(BallLevelAreaSplitManager);

void BallLevelAreaSplitManager::Fields(plat::FieldVisitor& v) {
    v.Ref("areaSplitBox", areaSplitBox);
    v.Field("rowCount", rowCount);
    v.Field("columnCount", columnCount);
    Component::Fields(v);
}

// A name that already exists keeps its layer, so calling again changes nothing for it. Otherwise
// area n wants index firstLayer + n - 1, for example area 3 gets 22 from the default 20; an index
// past the end or already named by something else is passed over, and that area stays without a
// layer.
void BallLevelAreaSplitManager::RegisterAreaLayers(int count, int firstLayer) {
    for (int n = 1; n <= count; ++n) {
        std::string name = plat::NetFormat("AreaLayer{0}", n);
        if (plat::PhysicsLayers::NameToLayer(name) >= 0) continue;
        int layer = firstLayer + n - 1;
        if (layer >= plat::PhysicsLayers::Count || !plat::PhysicsLayers::LayerToName(layer).empty()) continue;
        plat::PhysicsLayers::SetLayerName(layer, name);
    }
}

void BallLevelAreaSplitManager::Start() {
    // Both counts divide the box below, so they are at least 1.
    rowCount = std::max(1, rowCount);
    columnCount = std::max(1, columnCount);
    m_allAreaCount = rowCount * columnCount;
    plat::BoxCollider2D* box = areaSplitBox.get();
    if (!box) {
        plat::Log::Error("Area split of '{}' has no box.", gameObject()->name());
        // The cell sizes stay 0 here, which makes GetAreaNumber answer -1 for every point.
        return;
    }
    plat::Bounds b = box->bounds();
    plat::Vector2 c{b.center.x, b.center.y}, e{b.extents.x, b.extents.y};
    m_leftBottomPoint = c - e;
    m_rightBottomPoint = {c.x + e.x, c.y - e.y};
    m_leftTopPoint = {c.x - e.x, c.y + e.y};
    m_rightTopPoint = c + e;
    m_areaWidth = (m_rightBottomPoint.x - m_leftBottomPoint.x) / static_cast<float>(columnCount);
    m_areaHeight = (m_leftTopPoint.y - m_leftBottomPoint.y) / static_cast<float>(rowCount);
    // Grid corners, one more than the cells each way: 3 rows and 4 columns give 4 by 5 points.
    m_areaPoints.assign(rowCount + 1, std::vector<plat::Vector2>(columnCount + 1));
    for (int i = 0; i <= rowCount; ++i) {
        for (int j = 0; j <= columnCount; ++j) {
            m_areaPoints[i][j] = {m_leftBottomPoint.x + m_areaWidth * static_cast<float>(j),
                                  m_leftBottomPoint.y + m_areaHeight * static_cast<float>(i)};
        }
    }
    RegisterAreaLayers(m_allAreaCount);
    for (int n = 1; n <= m_allAreaCount; ++n) {
        // An area that got no layer is stored with the negative index of an unknown name.
        m_areaLayerMapping[n] = plat::PhysicsLayers::NameToLayer(plat::NetFormat("AreaLayer{0}", n));
    }
    for (const auto& [n, layer] : m_areaLayerMapping) plat::Log::Debug("areaLayerMapping: {}: {}", n, layer);
}

bool BallLevelAreaSplitManager::IsPointInBounds(plat::Vector2 p) const {
    return p.x >= m_leftBottomPoint.x && p.x <= m_rightTopPoint.x && p.y >= m_leftBottomPoint.y &&
           p.y <= m_rightTopPoint.y;
}

// With a box from (-4, -3) to (4, 3), 3 rows and 4 columns, cells are 2 by 2: point (1, 0) falls
// in column 2, row 1, so area 2 + 1 + 1 * 4 = 7. Points outside give -1.
int BallLevelAreaSplitManager::GetAreaNumber(plat::Vector2 p) const {
    if (!IsPointInBounds(p) || m_areaWidth <= 0.0f || m_areaHeight <= 0.0f) return -1;
    int column = static_cast<int>(std::floor((p.x - m_leftBottomPoint.x) / m_areaWidth));
    int row = static_cast<int>(std::floor((p.y - m_leftBottomPoint.y) / m_areaHeight));
    // The bounds test includes the far edges, where the division gives one cell too many: x = 4 in
    // that example yields column 4 and is pulled back to 3.
    column = std::clamp(column, 0, columnCount - 1);
    row = std::clamp(row, 0, rowCount - 1);
    return column + 1 + row * columnCount;
}

// Inverse of GetAreaNumber: for area 7 of that grid k is 6, column 2 and row 1, so the centre is
// (-4 + 2.5 * 2, -3 + 1.5 * 2) = (1, 0). A number out of range gives a default vector, so test for
// -1 before calling.
plat::Vector2 BallLevelAreaSplitManager::GetAreaCenter(int areaNumber) const {
    if (areaNumber < 1 || areaNumber > rowCount * columnCount) return {};
    int k = areaNumber - 1;
    float cx = static_cast<float>(k % columnCount) + 0.5f;
    float cy = static_cast<float>(k / columnCount) + 0.5f;
    return {m_leftBottomPoint.x + cx * m_areaWidth, m_leftBottomPoint.y + cy * m_areaHeight};
}

void BallLevelAreaSplitManager::DrawNumber(int /*number*/, plat::Vector2 /*position*/) const {}

}  // namespace Varnel
