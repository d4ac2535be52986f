/*
 * Turns the active objects of the loaded scenes and the UI graphics into one flat list of draw
 * commands in screen pixels, and submits it to a back end. World components come from a list kept
 * between frames; each frame they are filtered for activity, sorted by layer, order and scene
 * position, then converted by kind, with neighbouring sprites merged into batches. UI graphics are
 * appended afterwards in canvas order, so they come later in the list than the whole world. Dirty
 * layouts have to be rebuilt before the list is built, because building reads the rectangles they
 * set. The caches between frames are per thread.
 */
#include "platform/engine/draw/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <typeinfo>

#include "platform/core/FastCast.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/draw/RenderBackend.h"
#include "platform/engine/draw/WorldDrawable.h"
#include "platform/engine/ui/CanvasOrder.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/text/FontAsset.h"

namespace plat {

namespace {
// Back to front: the position in this array is the first sort key of a world item. The loop below
// counts to 6, so a new name needs that bound changed too.
constexpr std::string_view kLayers[] = {"Background", "Default", "Map", "Unit", "Effect", "UI"};
int LayerIndex(const std::string& name) {
    // Lengths first: a board's thousands of sprites ask this every frame.
    for (int i = 0; i < 6; ++i) {
        if (std::string_view(name) == kLayers[i]) return i;
    }
    // An unknown or empty name counts as "Default", which sorts above "Background" and below
    // "Map".
    return 1;
}

// Found once when the scenes are walked, so that the frame code can mostly use static_cast. A kind
// must therefore match the component's real type.
enum class WorldKind { Sprite, Particles, Line, Text, Drawable };

// The sort keys are copied out of the component, so sorting doesn't have to look at components or
// compare layer names.
struct WorldItem {
    int layer;
    int order;
    // Position in scene order, which settles ties between equal layers and orders.
    int sequence;
    Component* component;
    WorldKind kind;
};

Vector2 ToScreen(const Camera* cam, Vector3 w) {
    const Vector3 s = cam->WorldToScreenPoint(w);
    return {s.x, s.y};
}

// The corners go round the quad, with ca on the edge a-b and cb on the edge c-d, which gives a
// line its gradient. Each call appends a command of its own, and that also closes an open sprite
// batch.
void Quad(DrawList& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color ca, Color cb) {
    DrawCommand cmd;
    cmd.vertices = {{a, ca, {0, 0}}, {b, ca, {0, 1}}, {c, cb, {1, 1}}, {d, cb, {1, 0}}};
    cmd.indices = {0, 1, 2, 2, 3, 0};
    out.commands.push_back(std::move(cmd));
}

// The camera's world-to-screen mapping, read once a frame (as Camera::WorldToScreenPoint computes it).
struct ScreenMapping {
    explicit ScreenMapping(const Camera* cam)
        : centre(cam->transform()->position()),
          ppu(cam->pixelsPerUnit()),
          halfWidth(Screen::width() * 0.5f),
          halfHeight(Screen::height() * 0.5f) {}
    // With the camera at (1, 0), 100 pixels per unit and an 800 x 600 screen, the point (2, 1)
    // lands on (1 * 100 + 400, 1 * 100 + 300) = (500, 400).
    Vector2 operator()(Vector2 w) const {
        return {(w.x - centre.x) * ppu + halfWidth, (w.y - centre.y) * ppu + halfHeight};
    }
    Vector3 centre;
    float ppu, halfWidth, halfHeight;
};

// A sprite's world matrix, composed as Transform::localToWorldMatrix composes it, with its parent's matrix
// remembered for the frame: a board's balls share one parent, whose chain is then walked once, not per ball.
class WorldMatrices {
public:
    // Only the latest parent is remembered, compared by pointer. An instance must not outlive the
    // frame: a parent that moved would still give its old matrix.
    Matrix2D operator()(const Transform* t) {
        const Transform* p = t->parent();
        if (!p) return t->localToWorldMatrix();
        if (p != m_parent) {
            m_parent = p;
            m_parentMatrix = p->localToWorldMatrix();
        }
        const Vector3 lp = t->localPosition(), ls = t->localScale();
        return m_parentMatrix * Matrix2D::TRS({lp.x, lp.y}, t->localRotationZ(), {ls.x, ls.y});
    }

private:
    const Transform* m_parent = nullptr;
    Matrix2D m_parentMatrix;
};

// Sprites drawn one after another with the same picture at the same pixel size (a board of balls) share
// one command: a mesh of one quad each, in drawing order, so drawers take the picture once for all of them.
// `batch` is the index of the command the last sprite went into, or kNoBatch; `run` counts this sprite and
// those right after it with the same picture (room made for them at once).
constexpr std::size_t kNoBatch = ~std::size_t{0};
// Appends at most one quad, either to the open batch or to a new command. The sprite must not be
// null; World2D leaves out renderers without one.
void DrawSprite(const ScreenMapping& toScreen, WorldMatrices& matrices, SpriteRenderer* r, DrawList& out,
                std::size_t& batch, std::size_t run) {
    const Sprite* s = r->sprite;
    const Vector2 size = s->worldSize();
    // The pivot is a fraction of the size, so the transform's origin falls on it: a 2 x 1 sprite
    // with pivot (0.5, 0.5) spans (-1, -0.5) to (1, 0.5).
    const float x0 = -s->pivot.x * size.x, y0 = -s->pivot.y * size.y;
    // Bottom left, top left, top right, bottom right. The texture coordinates, the edge lengths
    // measured below and the triangle indices all rely on this order.
    const Vector2 corners[4] = {{x0, y0}, {x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}};
    const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const Matrix2D m = matrices(r->transform());
    DrawVertex quad[4];
    for (int i = 0; i < 4; ++i) {
        Vector2 uv = uvs[i];
        // Flipping mirrors the picture inside its rectangle; the corners stay where they are, even
        // with a pivot off the centre.
        if (r->flipX) uv.x = 1 - uv.x;
        if (r->flipY) uv.y = 1 - uv.y;
        quad[i] = {toScreen(m.MultiplyPoint(corners[i])), r->color, uv};
    }
    // A sprite wholly outside the view (a wide scene's far end) is neither drawn nor given a texture.
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    // A rotated quad can have any corner outermost, so the bounds are taken over all four.
    for (const auto& v : quad) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // Twice the half size is the full screen. Returning before the list or the batch is touched
    // lets the next visible sprite still join the batch.
    if (maxX < 0 || maxY < 0 || minX > 2 * toScreen.halfWidth || minY > 2 * toScreen.halfHeight) return;
    // Measured between transformed corners, so scale is included and rotation doesn't matter:
    // corners 0 to 3 give the width, 0 to 1 the height.
    const Vector2 textureSize{Vector2::Distance(quad[0].position, quad[3].position),
                              Vector2::Distance(quad[0].position, quad[1].position)};
    DrawCommand* cmd = nullptr;
    // A batch can grow only while its command is the last one; joining it after a line or text was
    // added would put this sprite beneath that. kNoBatch needs its own test, because kNoBatch + 1
    // wraps to 0 and would match an empty list.
    if (batch != kNoBatch && batch + 1 == out.commands.size()) {
        DrawCommand& last = out.commands.back();
        // Drawers make a shape's picture at the size rounded to whole pixels.
        const auto samePixels = [](float a, float b) { return std::lround(a) == std::lround(b); };
        // Widths of 31.6 and 32.4 both round to 32 and share a command, while 32.4 and 32.6 do
        // not. The command keeps the size of its first sprite. Colours and flips may differ, as
        // they are stored in the vertices.
        if (last.sprite == s && samePixels(last.textureSize.x, textureSize.x) &&
            samePixels(last.textureSize.y, textureSize.y)) {
            cmd = &last;
            // Set when a second sprite joins, so a lone sprite stays an ordinary mesh.
            cmd->quads = true;
        }
    }
    if (!cmd) {
        batch = out.commands.size();
        cmd = &out.commands.emplace_back();
        cmd->sprite = s;
        cmd->textureSize = textureSize;
        // The run is an upper bound: sprites in it may turn out to be off screen or of another
        // size.
        if (run > 1) {
            cmd->vertices.reserve(4 * run);
            cmd->indices.reserve(6 * run);
        }
    }
    // Indices count from the start of the whole mesh: the third sprite's vertices begin at 8, so
    // it adds 8, 9, 10, 10, 11, 8.
    const int first = static_cast<int>(cmd->vertices.size());
    cmd->vertices.insert(cmd->vertices.end(), quad, quad + 4);
    for (int i : {0, 1, 2, 2, 3, 0}) cmd->indices.push_back(first + i);
}

// Each particle is an upright square centred on its position, whatever the rotation of its object.
void DrawParticles(const Camera* cam, ParticleSystem* ps, DrawList& out) {
    const float ppu = cam->pixelsPerUnit();
    for (auto& p : ps->particles()) {
        // Falls from 1 at birth to 0 at the end of the lifetime; a lifetime of zero gives 0, which
        // makes the particle fully transparent.
        const float life = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
        // Shrinks to half the start size over the lifetime. With a start size of 0.2 and 100
        // pixels per unit, half the side is 10 pixels at birth, 7.5 at mid-life and 5 at the end.
        const float half = ps->startSize * ppu * (0.5f + 0.5f * life) * 0.5f;
        const Vector2 c = ToScreen(cam, p.position);
        Color col = ps->startColor;
        col.a *= life;
        Quad(out, {c.x - half, c.y - half}, {c.x - half, c.y + half}, {c.x + half, c.y + half},
             {c.x + half, c.y - half}, col, col);
    }
}

// Each segment becomes a separate quad with square ends, with nothing added at the joints. Fewer
// than two points draw nothing.
void DrawLine(const Camera* cam, LineRenderer* line, DrawList& out) {
    const int n = line->positionCount();
    const float ppu = cam->pixelsPerUnit();
    for (int i = 0; i + 1 < n; ++i) {
        // Width and colour follow the point's index, not the distance along the line: with five
        // points, the second segment runs from 0.25 to 0.5 however long it is.
        const float t0 = n > 1 ? static_cast<float>(i) / (n - 1) : 0,
                    t1 = n > 1 ? static_cast<float>(i + 1) / (n - 1) : 1;
        const Vector2 a = ToScreen(cam, line->WorldPosition(i)),
                      b = ToScreen(cam, line->WorldPosition(i + 1));
        Vector2 d = b - a;
        const float len = d.magnitude();
        // Two points on the same pixel position have no direction, and the normal would divide by
        // zero. Skipping them doesn't shift the fractions of the other segments.
        if (len <= 0) continue;
        const Vector2 nrm{-d.y / len, d.x / len};
        // Half the width in pixels, since the quad reaches this far to both sides: widths 0.2 to
        // 0.1 at t0 = 0.5 with 100 pixels per unit give 7.5.
        const float w0 = (line->startWidth + (line->endWidth - line->startWidth) * t0) * ppu * 0.5f;
        const float w1 = (line->startWidth + (line->endWidth - line->startWidth) * t1) * ppu * 0.5f;
        auto lerp = [&](float t) {
            const Color& s = line->startColor;
            const Color& e = line->endColor;
            return Color(s.r + (e.r - s.r) * t, s.g + (e.g - s.g) * t, s.b + (e.b - s.b) * t,
                         s.a + (e.a - s.a) * t);
        };
        Quad(out, a - nrm * w0, a + nrm * w0, b + nrm * w1, b - nrm * w1, lerp(t0), lerp(t1));
    }
}

// The text is laid out in world units in a box centred on the transform, and each piece becomes a
// text command.
void DrawWorldText(const Camera* cam, WorldText* t, DrawList& out) {
    const TextContent& content = t->content();
    const auto& lay = content.LayoutInBox(t->size.x, t->size.y, t->color);
    const float ppu = cam->pixelsPerUnit();
    // The upper edge of the text above the box's centre. Line tops count downwards from it, hence
    // the subtraction below.
    const float top = t->size.y * 0.5f - content.VerticalOffset(t->size.y, lay.height);
    const FontMaterial& mat = content.material();
    for (auto& line : lay.lines) {
        for (auto& p : line.pieces) {
            // Skips pieces that are empty or only spaces, which have nothing to show; their width
            // is already in the positions of the pieces after them.
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = p.text;
            cmd.font = &content.fontOrDefault();
            // Only the vertical scale counts, so a horizontal stretch moves where the pieces start
            // but not their glyph size.
            cmd.pixelSize = content.laidOutFontSize() * ppu * t->transform()->lossyScale().y;
            cmd.origin =
                ToScreen(cam, t->transform()->TransformPoint({-t->size.x * 0.5f + p.x, top - line.top, 0}));
            cmd.color = Color(p.color.r / 255.0f, p.color.g / 255.0f, p.color.b / 255.0f, p.color.a / 255.0f);
            cmd.material = mat;
            out.commands.push_back(std::move(cmd));
        }
    }
}

struct WorldEntry {
    Component* component;
    WorldKind kind;
};

// Every drawable world component in scene order, inactive ones too (activity is asked each frame): the
// scenes are walked again only after objects, components or scenes came, went or moved, not every frame.
const std::vector<WorldEntry>& WorldComponents() {
    thread_local std::vector<WorldEntry> list;
    // A start value the counter isn't expected to reach, so that the first call walks the scenes.
    thread_local std::uint64_t version = ~std::uint64_t{0};
    if (version == GameObject::HierarchyVersion()) return list;
    list.clear();
    std::vector<Component*> found;
    for (auto& scene : World::Instance().scenes()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            found.clear();
            root->GetComponentsInChildren<Component>(true, found);
            for (Component* c : found) {
                // Most components of a scene are transforms: they fail every cast below.
                const std::type_info& type = typeid(*c);
                if (type == typeid(Transform) || type == typeid(RectTransform)) continue;
                // The first type that fits wins, so a component is listed once at most.
                if (FastCast<SpriteRenderer>(c)) {
                    list.push_back({c, WorldKind::Sprite});
                } else if (FastCast<ParticleSystem>(c)) {
                    list.push_back({c, WorldKind::Particles});
                } else if (FastCast<LineRenderer>(c)) {
                    list.push_back({c, WorldKind::Line});
                } else if (FastCast<WorldText>(c)) {
                    list.push_back({c, WorldKind::Text});
                } else if (FastCast<WorldDrawable>(c)) {
                    list.push_back({c, WorldKind::Drawable});
                }
            }
        }
    }
    version = GameObject::HierarchyVersion();
    return list;
}

// Without a main camera the world adds nothing and the list keeps the clear colour it came with;
// the UI is still built.
void World2D(DrawList& out) {
    Camera* cam = Camera::main();
    if (!cam) return;
    out.clearColor = cam->backgroundColor;
    // Static only to keep its memory between frames; the contents are made anew each time.
    thread_local std::vector<WorldItem> items;
    items.clear();
    int seq = 0;
    auto add = [&](Component* c, WorldKind kind, const std::string& layer, int order) {
        items.push_back({LayerIndex(layer), order, seq++, c, kind});
    };
    for (const WorldEntry& e : WorldComponents()) {
        Component* c = e.component;
        // Asked each frame, because switching a component on or off needn't cause a new walk.
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        switch (e.kind) {
            case WorldKind::Sprite: {
                auto* r = static_cast<SpriteRenderer*>(c);
                if (r->sprite) add(c, WorldKind::Sprite, r->sortingLayerName, r->sortingOrder);
                break;
            }
            case WorldKind::Particles: {
                auto* p = static_cast<ParticleSystem*>(c);
                add(c, WorldKind::Particles, p->sortingLayerName, p->sortingOrder);
                break;
            }
            case WorldKind::Line: {
                auto* l = static_cast<LineRenderer*>(c);
                add(c, WorldKind::Line, l->sortingLayerName, l->sortingOrder);
                break;
            }
            case WorldKind::Text: {
                auto* w = static_cast<WorldText*>(c);
                add(c, WorldKind::Text, w->sortingLayerName, w->sortingOrder);
                break;
            }
            case WorldKind::Drawable: {
                auto* d = FastCast<WorldDrawable>(c);
                add(c, WorldKind::Drawable, d->drawSortingLayer(), d->drawSortingOrder());
                break;
            }
        }
    }
    // The layer outranks the order: "Unit" with order 5 still comes before "Effect" with order
    // -10.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    const ScreenMapping toScreen(cam);
    std::size_t batch = kNoBatch;
    WorldMatrices matrices;
    std::size_t runEnd = 0;  // the end of the run of sprites with one picture being drawn
    // Null for anything but a sprite, which ends a run, as every sprite item here has a picture.
    const auto pictureOf = [&](std::size_t i) {
        return items[i].kind == WorldKind::Sprite ? static_cast<SpriteRenderer*>(items[i].component)->sprite
                                                  : nullptr;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const WorldItem& it = items[i];
        switch (it.kind) {
            case WorldKind::Sprite:
                // A run is counted once, at its first sprite; the later ones pass what is left of
                // it. In a run of 500 the second passes 499, so a command begun midway reserves
                // just enough, and the counting stays linear.
                if (i >= runEnd) {
                    runEnd = i + 1;
                    while (runEnd < items.size() && pictureOf(runEnd) == pictureOf(i)) ++runEnd;
                }
                DrawSprite(toScreen, matrices, static_cast<SpriteRenderer*>(it.component), out, batch,
                           runEnd - i);
                break;
            case WorldKind::Particles:
                DrawParticles(cam, static_cast<ParticleSystem*>(it.component), out);
                break;
            case WorldKind::Line:
                DrawLine(cam, static_cast<LineRenderer*>(it.component), out);
                break;
            case WorldKind::Text:
                DrawWorldText(cam, static_cast<WorldText*>(it.component), out);
                break;
            case WorldKind::Drawable:
                FastCast<WorldDrawable>(it.component)->DrawWorld(*cam, out);
                break;
        }
    }
}

// Like world text, but measured from the edges of the rectangle, so any pivot works. Transformed
// UI points are used directly as screen pixels, with no camera involved.
void TextCommands(Text* t, float alpha, const CanvasOrder::Entry& e, DrawList& out) {
    RectTransform* rt = t->rectTransform();
    const Rect r = rt->rect();
    const auto& lay = t->layout();
    const float scale = rt->lossyScale().y;
    const float top = r.yMax() - t->content().VerticalOffset(r.height, lay.height);
    const FontMaterial& mat = t->fontSharedMaterial();
    const Color face{mat.faceColor.r / 255.0f, mat.faceColor.g / 255.0f, mat.faceColor.b / 255.0f,
                     mat.faceColor.a / 255.0f};
    for (auto& line : lay.lines) {
        for (auto& p : line.pieces) {
            if (p.text.find_first_not_of(' ') == std::string::npos) continue;
            DrawCommand cmd;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.clipped = e.clipped;
            cmd.clip = e.clip;
            cmd.text = p.text;
            cmd.font = &t->content().fontOrDefault();
            cmd.pixelSize = t->drawnFontSize() * scale;
            const Vector3 o = rt->TransformPoint({r.xMin() + p.x, top - line.top, 0});
            cmd.origin = {o.x, o.y};
            Color c{p.color.r / 255.0f, p.color.g / 255.0f, p.color.b / 255.0f, p.color.a / 255.0f};
            // The piece's colour is multiplied by the material's face colour and the graphic's
            // tint, then its alpha by the canvas entry's: a piece at 0.5 under an entry at 0.5,
            // with the others opaque, ends at 0.25.
            c = c * face * t->tint;
            c.a *= alpha;
            cmd.color = c;
            cmd.material = mat;
            // The outline grows with the glyphs. This changes the command's copy, not the shared
            // material.
            cmd.material.outlineWidth *= scale;
            out.commands.push_back(std::move(cmd));
        }
    }
}
}  // namespace

void SceneRenderer::Build(DrawList& out) {
    out.width = Screen::width();
    out.height = Screen::height();
    // Clearing lets a caller pass the same list again and keep its memory.
    out.commands.clear();
    // A frame is about as long as the last one: no growing through a board of balls.
    thread_local std::size_t lastCount = 0;
    out.commands.reserve(lastCount);
    World2D(out);
    VertexHelper vh;
    for (auto& e : CanvasOrder::Collect()) {
        Graphic* g = e.graphic;
        // Text goes out as runs for the drawer to set, not as a mesh.
        if (auto* t = FastCast<Text>(g)) {
            TextCommands(t, e.alpha, e, out);
            continue;
        }
        g->OnPopulateMesh(vh);
        if (vh.currentIndexCount() == 0) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        const Matrix2D m = rt->localToWorldMatrix();
        DrawCommand cmd;
        cmd.clipped = e.clipped;
        cmd.clip = e.clip;
        cmd.sprite = g->mainSprite();
        cmd.textureFile = g->mainTextureFile();
        const Rect r = rt->rect();
        const Vector3 s = rt->lossyScale();
        // A mirrored graphic has a negative scale, but a picture size must be positive: 100 wide
        // at scale -2 gives 200.
        cmd.textureSize = {std::abs(r.width * s.x), std::abs(r.height * s.y)};
        cmd.vertices.reserve(vh.vertices().size());
        for (auto& v : vh.vertices()) {
            Color c = v.color * g->tint;
            c.a *= e.alpha;
            cmd.vertices.push_back({m.MultiplyPoint({v.position.x, v.position.y}), c, v.uv0});
        }
        cmd.indices = vh.indices();
        auto* image = FastCast<Image>(g);
        // The fan mesh stays in the command and the radial data is added beside it, so a drawer
        // can use either. With preserved aspect the picture may not cover the rectangle, and the
        // full quad below would stretch it.
        if (image && cmd.sprite && image->PartlyRadialFilled() && !image->preserveAspect) {
            RadialFill& fill = cmd.radial;
            // An amount of 0.3 gives 76.8, rounded to 77, so amounts within the same step can
            // share one prepared picture.
            fill.steps = static_cast<int>(std::lround(image->fillAmount() * RadialFill::kSteps));
            fill.method = static_cast<int>(image->fillMethod);
            fill.origin = image->fillOrigin;
            fill.clockwise = image->fillClockwise;
            // The quad is built from the rectangle, not the mesh, so the tint and alpha have to be
            // applied again.
            Color c = image->color * g->tint;
            c.a *= e.alpha;
            const Vector2 corners[4] = {
                {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
            const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (int i = 0; i < 4; ++i) fill.quad.push_back({m.MultiplyPoint(corners[i]), c, uvs[i]});
        }
        out.commands.push_back(std::move(cmd));
    }
    lastCount = out.commands.size();
}

void SceneRenderer::Render(RenderBackend& backend) {
    LayoutRebuilder::RebuildDirty();
    // A new list each frame, because the back end takes it over to compare with the next one.
    DrawList list;
    Build(list);
    backend.Submit(std::move(list));
}

}  // namespace plat
