#pragma once

#include <memory>

#include "GameMain/Scripts/Utility/BIorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class WorkshopData;
}  // namespace Data
class EventSubscriber;

// One workshop attribute: its value, the price of its next level and the upgrade button, which repeats
// while held.
class UIBattleUpgradeAttrCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIBattleUpgradeAttrCell")
public:
    static constexpr float HoldPeriod = 0.1f;

    void ConfigureCell(std::shared_ptr<Data::WorkshopData> workshop);
    void InnerRefreshUI();
    void OuterRefreshUI();
    void OnUpgradeBtnClick();
    void OnAttributeDetailBtnClick();
    void OnCrownChanged(void* sender, plat::GameEventArgs& e);

    int Level() const;
    const BIorF& PriceNum() const { return priceNum; }
    // The value of an attribute at a level, as the cell writes it.
    static std::string ValueText(const Data::WorkshopData& workshop, int level);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Find();
    bool CanUpgrade() const;

    plat::Handle<UIBehavior> uiBehavior;
    EventSubscriber* eventSubscriber = nullptr;
    plat::Handle<plat::Button> attributeDetailBtn;
    plat::Handle<plat::Text> attributeText;
    plat::Handle<plat::Button> attributeUpgradeBtn;
    plat::Handle<plat::Text> attributeBonusText;
    plat::Handle<plat::GameObject> priceInfo;
    plat::Handle<plat::Text> priceText;
    plat::Handle<plat::Text> maxText;
    Data::DataPlayer* dataPlayer = nullptr;
    std::shared_ptr<Data::WorkshopData> workshopData;
    int m_detailId = 0;  // the detail popup's open data, kept while it may still read it
    BIorF priceNum;
};

}  // namespace Varnel
