#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class UpgradeData;
}  // namespace Data

// The tooltip over a tapped chain node: what it gives, why it is locked, and the buy button.
class UIUpgradeTipItem : public plat::Component {
    PLAT_COMPONENT("Varnel.UIUpgradeTipItem")
public:
    static constexpr const char* TextTipText = "Unlock previous\nupgrade first";
    static constexpr const char* TextUnlockText = "Reach level\n{0} to unlock";
    static constexpr const char* BuyText = "BUY";

    void SetData(std::shared_ptr<Data::UpgradeData> upgradeData, std::function<void()> clickCallback);
    void RefreshUI();
    void OnClickUnlockBtn();
    void InitDic();
    // Finds its parts and wires the buy button; once, whether the tooltip was shown yet or not.
    void Init();
    const std::shared_ptr<Data::UpgradeData>& Shown() const { return upgradeData; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    plat::Handle<UIBehavior> uiBehavior;
    plat::Handle<plat::Text> tipTitle, textAttrValue, textTip, textBuy, textPrice;
    plat::Handle<plat::GameObject> unlockSign;
    plat::Handle<plat::Button> btnUnlock;
    Data::DataPlayer* dataPlayer = nullptr;
    std::shared_ptr<Data::UpgradeData> upgradeData;
    std::function<void()> clickCallback;
    std::map<Data::EnumUpgradeAttr, std::string> upgradeAttrDic;
    bool m_initialised = false;
};

}  // namespace Varnel
