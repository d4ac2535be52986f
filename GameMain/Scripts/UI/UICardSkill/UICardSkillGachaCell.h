#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataCard;
class DataPlayer;
}  // namespace Data

// One drawn card of the draw result: frame, banner, icon, level and the new mark.
class UICardSkillGachaCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UICardSkillGachaCell")
public:
    void ConfigureCell(int cardSkillId, bool isNew);

private:
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCard* dataCard = nullptr;
    std::shared_ptr<Data::CardData> cardSkillData;
};

}  // namespace Varnel
