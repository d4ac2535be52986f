#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/ui/VertexHelper.h"

namespace plat {

class Camera;
class Canvas;
class Sprite;

// Something drawn on a canvas from a mesh in its rectangle. Subclasses build the mesh in
// OnPopulateMesh (the hook custom graphics override); the default is the rectangle in `color`.
class Graphic : public Component {
    PLAT_COMPONENT("Graphic")
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::string material;         // a material name; only text materials have a look here
    Color tint = Color::white();  // set by a control's colour transition; multiplies `color` when drawn

    Canvas* canvas() const;
    // The mesh in local space; Graphic's own is the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // Texture sources: an atlas sprite or an image file (none: plain colour).
    virtual const Sprite* mainSprite() const { return nullptr; }
    virtual std::string mainTextureFile() const { return {}; }

    // Whether a screen point hits this graphic: inside its rectangle and accepted by every hit filter
    // and canvas group on it and its ancestors (up to a canvas that sorts on its own).
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    // Marks what the renderer and layout must redo (the mesh is rebuilt when drawn).
    void SetAllDirty();
    void SetVerticesDirty() { SetAllDirty(); }
    void SetLayoutDirty() { SetAllDirty(); }
    void SetMaterialDirty() {}

    // Draw order among all graphics of the last frame (higher is on top); -1 when not drawn.
    int depth() const { return m_depth; }

    void Fields(FieldVisitor& v) override;

protected:
    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override { SetAllDirty(); }

private:
    friend class CanvasOrder;
    int m_depth = -1;
};

}  // namespace plat
