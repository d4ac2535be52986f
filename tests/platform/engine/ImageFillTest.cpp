/*
 * Drives one filled Image through a table of fill methods, origins, directions and amounts, and
 * measures the mesh it builds each time. MeshArea adds up the triangles left in the VertexHelper,
 * and the test compares the sum with the same share of the full 10000 square units. The Image and
 * the helper are shared by the cases, so each case sets every fill property before it asks for the
 * mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

using namespace plat;

namespace {
// Area of the mesh's triangles, whichever way round they are wound.
float MeshArea(const VertexHelper& vh) {
    float area = 0;
    auto& v = vh.vertices();
    auto& idx = vh.indices();
    // An empty mesh skips the loop and gives 0, which the case with amount 0 relies on.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges: legs of 100 and 100 give 5000. Overlapping
        // triangles would count twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
}  // namespace

class ImageFillTest : public EngineTest {};

// The filled part of a 100 x 100 image covers fillAmount of it, whatever the method and origin.
TEST_F(ImageFillTest, FilledAreaFollowsFillAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.6f}, {Image::FillMethod::Horizontal, 1, true, 0.25f},
        {Image::FillMethod::Vertical, 0, true, 0.3f},   {Image::FillMethod::Vertical, 1, true, 0.9f},
        {Image::FillMethod::Radial360, 0, true, 0.75f}, {Image::FillMethod::Radial360, 2, false, 0.5f},
        {Image::FillMethod::Radial360, 1, true, 0.25f}, {Image::FillMethod::Radial180, 0, true, 0.5f},
        {Image::FillMethod::Radial90, 0, true, 0.5f},   {Image::FillMethod::Radial90, 2, false, 1.0f},
        {Image::FillMethod::Radial360, 0, true, 0.0f},
    };
    GameObject* o = GameObject::Create("Img", nullptr, true);
    o->rectTransform()->SetSizeDelta({100, 100});
    auto* img = o->AddComponent<Image>();
    img->type = Image::Type::Filled;
    VertexHelper vh;
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        img->OnPopulateMesh(vh);
        // Radial fans are drawn with 5-degree steps, close to the exact sector.
        EXPECT_NEAR(MeshArea(vh), 10000.0f * c.amount, 60.0f)
            << "method " << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
        // The area alone would not show a shape in the wrong place, so each corner must also lie
        // within 50 of the middle.
        for (auto& v : vh.vertices()) {
            EXPECT_GE(v.position.x, -50.01f);
            EXPECT_LE(v.position.x, 50.01f);
            EXPECT_GE(v.position.y, -50.01f);
            EXPECT_LE(v.position.y, 50.01f);
        }
    }
}
