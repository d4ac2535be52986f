#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/tween/Tween.h"

namespace plat {
class Image;
}

namespace Varnel {

namespace Data {
class UnitData;
}

// A cell of the unit roulette: the unit's icon and a selection glow that blinks on real time, so it goes
// on while the game is paused.
class UILuckyUnitCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UILuckyUnitCell")
public:
    void ConfigureCell(std::shared_ptr<const Data::UnitData> data);
    // Glow up in `ontime` seconds, then fade out in `offtime`.
    void selON(float ontime, float offtime);
    void selOff(float time);
    std::shared_ptr<const Data::UnitData> getUnitData() const { return unitData; }

    std::shared_ptr<const Data::UnitData> unitData;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Stop();
    plat::Handle<plat::Image> selectBg;
    plat::Handle<plat::Image> unitIcon;
    plat::TweenHandle m_fade;
};

}  // namespace Varnel
