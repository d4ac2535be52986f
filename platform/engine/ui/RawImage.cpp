#include "platform/engine/ui/RawImage.h"

#include "platform/engine/AssetSource.h"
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
    const UIVertex quad[4] = {{{r.xMin(), r.yMin()}, color, {u.xMin(), u.yMin()}},
                              {{r.xMin(), r.yMax()}, color, {u.xMin(), u.yMax()}},
                              {{r.xMax(), r.yMax()}, color, {u.xMax(), u.yMax()}},
                              {{r.xMax(), r.yMin()}, color, {u.xMax(), u.yMin()}}};
    vh.AddUIVertexQuad(quad);
}

bool RawImage::ReadField(std::string_view f, const nlohmann::json& v, TemplateReader& r) {
    if (f == "texture") {
        std::string path;
        if (!r.Read(v, path)) return false;
        texture = AssetSource::Current().ResolveFile(path);
        if (texture.empty()) return r.Fail("image file " + path + " not found");
        return true;
    }
    if (f == "uvRect") return r.Read(v, uvRect);
    return Graphic::ReadField(f, v, r);
}

}  // namespace plat
