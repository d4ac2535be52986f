/*
 * Draws the image as a single quad over the object's rectangle, and reads its texture path and UV
 * rectangle from template fields.
 */
#include "platform/engine/ui/RawImage.h"

#include "platform/engine/AssetSource.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

PLAT_REGISTER_COMPONENT(RawImage);

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    const Rect u = uvRect;
    // The corners run bottom-left, top-left, top-right, bottom-right, each paired with the same
    // corner of uvRect, so a uvRect of (0, 0, 0.5, 1) stretches the left half of the image over
    // the whole rectangle.
    const UIVertex quad[4] = {{{r.xMin(), r.yMin()}, color, {u.xMin(), u.yMin()}},
                              {{r.xMin(), r.yMax()}, color, {u.xMin(), u.yMax()}},
                              {{r.xMax(), r.yMax()}, color, {u.xMax(), u.yMax()}},
                              {{r.xMax(), r.yMin()}, color, {u.xMax(), u.yMin()}}};
    vh.AddUIVertexQuad(quad);
}

void RawImage::Fields(FieldVisitor& v) {
    v.Custom("texture", [this](const nlohmann::json& value, TemplateReader& reader) {
        std::string path;
        if (!reader.Read(value, path)) return false;
        texture = AssetSource::Current().ResolveFile(path);
        // An empty result means the file was not found, and the read fails with the path in the
        // message.
        if (texture.empty()) return reader.Fail("image file " + path + " not found");
        return true;
    });
    v.Field("uvRect", uvRect);
    Graphic::Fields(v);
}

}  // namespace plat
