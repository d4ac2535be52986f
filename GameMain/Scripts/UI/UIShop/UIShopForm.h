#pragma once

#include <map>
#include <memory>
#include <optional>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
class DataShopCategory;
}  // namespace Data
class UIShopCategoryItem;

// The shop tab: one section per shop category but the first, built at the first opening of this form and
// refreshed at every later one; it closes itself when the player picks another tab.
class UIShopForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIShopForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;

    void RefreshUI();
    void ClickClose() { Close(); }
    void OnMainFormToggleValueChanged(void* sender, plat::GameEventArgs& e);
    void OnPlayerTicketSkipAdChange(void* sender, plat::GameEventArgs& e);
    void OnUserBuyShopItem(void* sender, plat::GameEventArgs& e);

    // The test page, reachable only with --dev-tools.
    void OnClickOpenGM();
    void CloseGMPage();
    void AddRareKeys();
    void AddEpicKeys();
    void AddAdTickets();
    void AddCoins();

    const std::map<int, UIShopCategoryItem*>* Sections() const {
        return dicShopCategoryItem ? &*dicShopCategoryItem : nullptr;
    }
    plat::ScrollRect* ScrollView() const { return scrollView.get(); }

private:
    void CreateShopCategoryItems();
    void RefreshShopCategoryItems();
    void BindGmPage(bool bind);
    int ReadCount(const plat::Handle<plat::InputField>& input) const;

    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataShopCategory* dataShopCategory = nullptr;
    plat::Handle<plat::ScrollRect> scrollView;
    plat::Handle<plat::RectTransform> adapt;
    std::optional<std::map<int, UIShopCategoryItem*>> dicShopCategoryItem;
    plat::Handle<plat::GameObject> uiShopCategoryItem, gmPage, gmOpen;
    plat::Handle<plat::GameObject> suppliesContent, bulkSaleContent, diamondContentAd, coinContent;
    plat::Handle<plat::InputField> rareKeyCount, epicKeyCount, adTicketCount, coinCount;
    plat::Handle<plat::Button> gmOpenButton, gmCloseButton, gmRareKeyButton, gmEpicKeyButton,
        gmAdTicketButton, gmCoinButton;
};

}  // namespace Varnel
