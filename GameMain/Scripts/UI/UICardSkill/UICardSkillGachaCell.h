#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
}

// One drawn card of the draw result: frame, banner, icon, level and the new mark.
class UICardSkillGachaCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UICardSkillGachaCell")
public:
    void ConfigureCell(int cardSkillId, bool isNew);

private:
    std::shared_ptr<Data::CardData> cardSkillData;
};

}  // namespace Varnel
