#pragma once

#include <vector>

#include "GameMain/Scripts/Definition/EnumSound.h"
#include "platform/engine/Component.h"

namespace Varnel {

struct WeightedSound {
    EnumSound sound = EnumSound::None;
    int weight = 1;
};

// Picks one of several weighted sound ids; entries are set on the component in the scene, as
// "weightedItems": [{"sound": 2001, "weight": 3}, ...].
class RandomSound : public plat::Component {
    PLAT_COMPONENT("Varnel.RandomSound")
public:
    std::vector<WeightedSound> weightedItems;

    int TotalWeight() const;
    // A draw r in [0, total] (both ends): the first entry whose running sum exceeds r; the first entry when
    // r equals the total. None when there are no entries.
    EnumSound GetRandomSound() const;
    EnumSound PickFor(float r) const;

    void Fields(plat::FieldVisitor& v) override;
};

}  // namespace Varnel
