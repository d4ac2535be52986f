#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataPlayer;
}  // namespace Data
class EventSubscriber;

// One card-skill slot: its card, an empty "add" place, or a lock with its gem price.
class UIActiveCardSkillCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIActiveCardSkillCell")
public:
    void ConfigureCell(int slotId);
    // Unlocks the last slot for its price (taken from the gems); too few gems fire the shortage event.
    void OnUnlockBtnClick();
    int SlotId() const { return slotId; }
    long long Price() const;

protected:
    void OnDisable() override;

private:
    void SetPriceColor();
    void OnRefreshActiveCardSkillCell(void*, plat::GameEventArgs& e);
    void OnPlayerDiamondChange(void*, plat::GameEventArgs&);

    plat::Handle<UIBehavior> uIBehavior;
    EventSubscriber* eventSubscriber = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
    std::shared_ptr<Data::CardData> cardSkillData;
    int slotId = 0;
};

}  // namespace Varnel
