#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/core/Coroutine.h"
#include "platform/core/DateTime.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class BulkSaleItem;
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
    void 加普通钥匙();
    void 加高级钥匙();
    void 加广告卷();
    void 加金币();

    // Kept for layouts that carry the fixed blocks; the running shop shows its categories instead.
    void RefreshLocalization();
    void Adapt();
    // Scrolls the content so that the gem block shows; runs over the next frame.
    plat::Coroutine JumpTo();
    void LoadSuppliesContent();
    void LoadBulkSaleContent();
    void LoadDiamondAdContent() {}
    void LoadCoinContent() {}
    void LoadContent(int start, int end, plat::Transform* contentTrans) {
        (void)start, (void)end, (void)contentTrans;
    }
    // The six bulk-sale offers of one day, as the bulk-sale block lists them.
    static std::vector<std::shared_ptr<Data::BulkSaleItem>> DefaultBulkSaleItems(const plat::DateTime& today);

    const std::map<int, UIShopCategoryItem*>* Sections() const {
        return dicShopCategoryItem ? &*dicShopCategoryItem : nullptr;
    }
    plat::ScrollRect* ScrollView() const { return scrollView.get(); }

private:
    void CreateShopCategoryItems();
    void RefreshShopCategoryItems();
    void BindGmPage(bool bind);
    int ReadCount(const plat::Handle<plat::InputField>& input) const;
    plat::GameObject* SectionCellTemplate(const char* name) const;

    Data::DataPlayer* dataPlayer = nullptr;
    Data::DataShopCategory* dataShopCategory = nullptr;
    plat::Handle<plat::ScrollRect> scrollView;
    plat::Handle<plat::RectTransform> adapt;
    std::optional<std::map<int, UIShopCategoryItem*>> dicShopCategoryItem;
    plat::Handle<plat::GameObject> uiShopCategoryItem, gmPage, gmOpen;
    plat::Handle<plat::GameObject> suppliesContent, bulkSaleContent, diamondContentAd, coinContent;
    plat::Handle<plat::InputField> 钥匙1数量, 钥匙2数量, 广告券数量, 金币数量;
    // The ticket block and the block under it (the coin block), read by JumpTo.
    plat::Handle<plat::RectTransform> ticketTitle, ticketContent, coinTitle, coinContentRect;
    plat::Handle<plat::Text> suppliesTitleText, bulkSaleTitleText, bulkSaleCountDownText,
        bulkSaleSubTitleText, diamondTitleText, coinTitleText;
    plat::Handle<plat::Button> gmOpenButton, gmCloseButton, gmRareKeyButton, gmEpicKeyButton,
        gmAdTicketButton, gmCoinButton;
};

}  // namespace Varnel
