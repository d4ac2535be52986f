#pragma once

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Text;
}

namespace Varnel {

namespace Data {
class GuideData;
}
class GuideHollowOut;

// What the drag hint and the hint overlay share: the description box of a guide row and the hole over
// the row's target (its own rectangle, or a row-sized rectangle at a world object's screen point).
class GuideHoleTarget {
public:
    static void PlaceDescription(plat::Text* des, plat::Transform* desGg, plat::Vector3 desDefaultPosition,
                                 const Data::GuideData* row);
    // Makes `target` the mask's hole; answers the UI rectangle that became the hole (null: none).
    plat::RectTransform* SetHole(GuideHollowOut* mask, plat::Transform* target, const Data::GuideData* row);
    plat::RectTransform* WorldHole() const { return m_worldHole.get(); }

private:
    plat::Handle<plat::RectTransform> m_worldHole;
};

}  // namespace Varnel
