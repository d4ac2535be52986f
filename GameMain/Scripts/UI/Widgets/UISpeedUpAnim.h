#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class RawImage;
}

namespace Varnel {

// Scrolls the speed button's stripes to the left, wrapping after one texture width.
class UISpeedUpAnim : public plat::Component {
    PLAT_COMPONENT("Varnel.UISpeedUpAnim")
public:
    float moveSpeed = 2;  // texture widths per second of game time

    // The texture offset after `elapsed` game seconds from `x`.
    static float NextOffset(float x, float elapsed, float moveSpeed);
    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    plat::Handle<plat::RawImage> rawImage;
};

}  // namespace Varnel
