/*
 * Declares a shop cell that is handed a list of shared shop records through ConfigureCells and has
 * handlers for player item changes and for a button tap. Its texts and claimed markers are two
 * public lists of handles, while the button is reached only through an accessor.
 */
#pragma once

#include <memory>
#include <vector>
#include "GameMain/Scripts/Definition/EnumShop.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
class ShopData;
}  // namespace Data
class EventSubscriber;

// A row of daily rewards, each claimed once a day with a skip-ad ticket.
class UIShopAdMiniGemCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIShopAdMiniGemCell")
public:
    void ConfigureCells(std::vector<std::shared_ptr<Data::ShopData>> rows);
    void OnPlayerItemChange(void* sender, plat::GameEventArgs& e);
    void OnClickViewADBtn();
    void AddPlayerResource();
    // The argument is ignored, so a call has no effect.
    void DisplayAdNotReadyMessage(bool) {}

    std::vector<plat::Handle<plat::Text>> gemItemsText;
    std::vector<plat::Handle<plat::GameObject>> gemItemsClaimed;
    // Gives out a plain pointer taken from the handle, so test it for null before use.
    plat::Button* ClaimButton() const { return bg.get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int EntryCount() const;

    std::vector<std::shared_ptr<Data::ShopData>> shopDatas;
    EnumShop enumShop = 0;
    std::shared_ptr<Data::ShopData> shopData;
    Data::DataPlayer* dataPlayer = nullptr;
    EventSubscriber* eventSubscriber = nullptr;
    plat::Handle<plat::Button> bg;
    plat::Handle<plat::GameObject> adContent, adIcon, adTicketIcon, redPointImg;
};

}  // namespace Varnel
