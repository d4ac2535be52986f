#pragma once

#include <memory>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameEventArgs;
}

class UIBehavior;

namespace Varnel {

namespace Data {
class CardData;
class DataCard;
class DataPlayer;
}  // namespace Data
class EventSubscriber;

// One card of the collection: frame, icon, level, copies towards the next level, equipped and new marks,
// or its locked look. On the collection page a tap on an unlocked card opens its detail popup; a tap on a
// locked one plays the tap sound and nothing more.
class UIInventoryCardSkillCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIInventoryCardSkillCell")
public:
    void ConfigureCell(int cardSkillId, bool btnOnClick);
    void RefreshUI();
    int CardSkillId() const { return cardSkillId; }

protected:
    void OnDisable() override;

private:
    void OnRefreshCardCell(void*, plat::GameEventArgs& e);
    void OpenDetail();
    void OnLockBtnClick();

    plat::Handle<UIBehavior> uIBehavior;
    EventSubscriber* eventSubscriber = nullptr;
    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataCard* dataCard = nullptr;
    std::shared_ptr<Data::CardData> cardSkillData;
    int cardSkillId = 0;
    bool islock = true;
    // The detail popup's open data (card id, locked), kept while the popup may still read it.
    std::pair<int, bool> m_detailOpenData;
};

}  // namespace Varnel
