#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/TextContent.h"
#include "platform/engine/Vector2.h"

namespace plat {

struct FontMaterial;

// Text placed in the world: `fontSize` is in world units; the block of `size` is centred on the object.
class WorldText : public Component {
    PLAT_COMPONENT("WorldText")
public:
    Color color = Color::white();
    Vector2 size{4.0f, 1.0f};  // the text box in world units
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    const std::string& text() const { return m_content.text; }
    void SetText(std::string text) { m_content.text = std::move(text); }
    float fontSize() const { return m_content.fontSize; }
    void SetFontSize(float s) { m_content.fontSize = s; }
    void SetFont(const FontAsset* font) { m_content.font = font; }
    const FontMaterial& fontSharedMaterial() const { return m_content.material(); }
    void SetFontMaterial(std::string name) { m_content.fontMaterialName = std::move(name); }
    TextContent& content() { return m_content; }
    const TextContent& content() const { return m_content; }

    void Fields(FieldVisitor& v) override;

private:
    TextContent m_content;
};

}  // namespace plat
