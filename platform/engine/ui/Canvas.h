#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace plat {

// A surface UI draws on. A root canvas covers the screen (its rectangle is the screen divided by the
// scale factor, one world unit per screen pixel). A nested canvas draws inside its parent's order unless
// it overrides sorting; then it sorts by its own order among all canvases, and needs its own
// GraphicRaycaster to take taps.
class Canvas : public Component {
    PLAT_COMPONENT("Canvas")
public:
    Canvas();
    ~Canvas() override;

    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool v) { m_overrideSorting = v; }
    // The order this canvas was given; for a nested canvas without override, the parent's order applies.
    int sortingOrder() const;
    void SetSortingOrder(int v) { m_sortingOrder = v; }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string v) { m_sortingLayerName = std::move(v); }
    // Accepted for the game's settings; the renderer has no use for it.
    int additionalShaderChannels = 0;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest enabled canvas above (or null).
    Canvas* parentCanvas() const;
    // Sorts on its own: a root canvas or one that overrides sorting.
    bool SortsOnItsOwn() const { return isRootCanvas() || m_overrideSorting; }
    // The canvas whose order this one draws in.
    const Canvas* sortingCanvas() const;
    float scaleFactor() const { return m_scaleFactor; }

    // Fits every root canvas to the screen and its scaler (called before layout each frame).
    static void UpdateRootCanvases();
    // Every canvas that exists, in no particular order.
    static const std::vector<Canvas*>& All();

    void Fields(FieldVisitor& v) override;

private:
    bool m_overrideSorting = false;
    int m_sortingOrder = 0;
    std::string m_sortingLayerName = "Default";
    float m_scaleFactor = 1.0f;
};

}  // namespace plat
