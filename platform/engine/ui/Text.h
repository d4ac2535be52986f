#pragma once

#include <string>

#include "platform/engine/TextContent.h"
#include "platform/engine/ui/Graphic.h"

namespace plat {

struct FontMaterial;

// UI text: a string (line breaks, rich-text colour and link markup) laid out in the rectangle.
class Text : public Graphic {
    PLAT_COMPONENT("Text")
public:
    const std::string& text() const { return m_content.text; }
    void SetText(std::string text);
    float fontSize() const { return m_content.fontSize; }
    void SetFontSize(float size);
    TextAlignment alignment() const { return m_content.alignment; }
    void SetAlignment(TextAlignment a);
    bool enableWordWrapping() const { return m_content.enableWordWrapping; }
    void SetEnableWordWrapping(bool v);
    // Shrink to the rectangle, not below `minSize` (templates: enableAutoSizing, fontSizeMin).
    void SetAutoSizing(bool on, float minSize);
    bool richText() const { return m_content.richText; }
    void SetRichText(bool v);
    const FontAsset* font() const { return m_content.font; }
    void SetFont(const FontAsset* font);
    // The material in use, by name through the font.
    const FontMaterial& fontSharedMaterial() const { return m_content.material(); }
    void SetFontMaterial(std::string name);

    // The size it is drawn at: `fontSize`, or less where auto-sizing shrinks it to the rectangle.
    float drawnFontSize() const;
    float preferredWidth() const;
    float preferredHeight() const;
    // The lines as drawn in the current rectangle.
    const TextLayoutResult& layout() const;
    // Where the drawn lines lie, in the rectangle's local space (empty at the box's top left without text).
    Rect drawnRect() const;
    const TextContent& content() const { return m_content; }

    // The id of the link under a screen point, or empty.
    std::string FindLinkAt(Vector2 screenPoint, Camera* camera) const;

    void OnPopulateMesh(VertexHelper& vh) override;  // text draws no mesh of its own
    void Fields(FieldVisitor& v) override;

private:
    TextContent m_content;
};

}  // namespace plat
