#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"

#include <algorithm>
#include <vector>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Data/Shop/ShopCategoryData.h"
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopForm);

using Kit = UpgradeScreenKit;

namespace {
void DestroyImmediateContent(plat::GameObject* container) {
    if (!container) return;
    plat::Transform* t = container->transform();
    for (int i = t->childCount() - 1; i >= 0; --i)
        plat::Object::DestroyImmediate(t->GetChild(i)->gameObject());
}
}  // namespace

void UIShopForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = Kit::Finder(gameObject());
    scrollView = b->FindScrollRect("ScrollView");
    adapt = b->FindRectTransForm("adapt");
    uiShopCategoryItem = b->FindGameObject("uiShopCategoryItem");
    Kit::SetActive(uiShopCategoryItem, false);
    suppliesContent = b->FindGameObject("suppliesContent");
    bulkSaleContent = b->FindGameObject("bulkSaleContent");
    diamondContentAd = b->FindGameObject("diamondContentAd");
    coinContent = b->FindGameObject("coinContent");
    gmPage = b->FindGameObject("gmPage");
    gmOpen = b->FindGameObject("gmOpen");
    rareKeyCount = b->FindInputField("rareKeyCount");
    epicKeyCount = b->FindInputField("epicKeyCount");
    adTicketCount = b->FindInputField("adTicketCount");
    coinCount = b->FindInputField("coinCount");
    gmOpenButton = b->FindButton("gmOpen");
    gmCloseButton = b->FindButton("gmClose");
    gmRareKeyButton = b->FindButton("gmAddRareKey");
    gmEpicKeyButton = b->FindButton("gmAddEpicKey");
    gmAdTicketButton = b->FindButton("gmAddAdTicket");
    gmCoinButton = b->FindButton("gmAddCoin");
    if (plat::RectTransform* root = adapt.get()) {
        const plat::Vector3 s = root->localScale();
        if (s.x != 1 || s.y != 1 || s.z != 1) plat::Log::Error("适配节点需要初始缩放为1");
    }
    if (::DataComponent* data = GameEntry::Data()) dataPlayer = data->GetData<Data::DataPlayer>();
}

void UIShopForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    Kit::Fire(MainFormTitleChangeEventArgs::Create(MainFormToggleType::Shop, "UIMainForm_ShopTitle"));
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIShopForm::OnMainFormToggleValueChanged));
    Subscribe(PlayerTicketSkipAdChangeEventArgs::EventId,
              plat::EventHandler::Of(this, &UIShopForm::OnPlayerTicketSkipAdChange));
    Subscribe(UserBuyShopItemEventArgs::EventId,
              plat::EventHandler::Of(this, &UIShopForm::OnUserBuyShopItem));
    if (::DataComponent* data = GameEntry::Data()) dataShopCategory = data->GetData<Data::DataShopCategory>();
    Kit::SetActive(gmOpen, DevTools::Enabled());
    Kit::SetActive(gmPage, false);
    BindGmPage(DevTools::Enabled());
    RefreshUI();
}

void UIShopForm::OnClose(bool isShutdown, void* userData) {
    BindGmPage(false);
    UGuiFormEx::OnClose(isShutdown, userData);
    for (auto* container : {&suppliesContent, &bulkSaleContent, &diamondContentAd, &coinContent})
        DestroyImmediateContent(container->get());
}

void UIShopForm::RefreshUI() {
    if (!dicShopCategoryItem) {
        CreateShopCategoryItems();
    } else {
        RefreshShopCategoryItems();
    }
}

void UIShopForm::CreateShopCategoryItems() {
    dicShopCategoryItem.emplace();
    if (!dataShopCategory || !uiShopCategoryItem || !scrollView || !scrollView->content) return;
    std::vector<std::shared_ptr<Data::ShopCategoryData>> rows;
    for (const auto& [id, row] : dataShopCategory->GetAllData()) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Id() < b->Id(); });
    plat::Transform* content = scrollView->content.get();
    // The row with the lowest id gets no section.
    for (size_t i = 1; i < rows.size(); ++i) {
        plat::GameObject* clone = plat::GameObject::Instantiate(uiShopCategoryItem.get());
        clone->SetName("section_" + std::to_string(rows[i]->Id()));
        clone->SetActive(true);
        auto* section = clone->GetComponent<UIShopCategoryItem>();
        if (!section) {
            plat::Log::Error("UIShopForm: the section template has no section.");
            plat::Object::Destroy(clone);
            return;
        }
        clone->transform()->SetParent(content, false);
        section->SetData(rows[i]);
        clone->transform()->SetSiblingIndex(static_cast<int>(i));
        (*dicShopCategoryItem)[rows[i]->Id()] = section;
    }
}

void UIShopForm::RefreshShopCategoryItems() {
    for (auto& [id, section] : *dicShopCategoryItem) section->RefreshUI();
}

void UIShopForm::OnMainFormToggleValueChanged(void*, plat::GameEventArgs& e) {
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Shop) Close();
}

void UIShopForm::OnPlayerTicketSkipAdChange(void*, plat::GameEventArgs&) {
    RefreshUI();
}

void UIShopForm::OnUserBuyShopItem(void*, plat::GameEventArgs&) {
    RefreshUI();
}

void UIShopForm::BindGmPage(bool bind) {
    std::pair<plat::Button*, void (UIShopForm::*)()> buttons[] = {
        {gmOpenButton.get(), &UIShopForm::OnClickOpenGM},
        {gmCloseButton.get(), &UIShopForm::CloseGMPage},
        {gmRareKeyButton.get(), &UIShopForm::AddRareKeys},
        {gmEpicKeyButton.get(), &UIShopForm::AddEpicKeys},
        {gmAdTicketButton.get(), &UIShopForm::AddAdTickets},
        {gmCoinButton.get(), &UIShopForm::AddCoins}};
    for (auto& [button, handler] : buttons) {
        if (!button) continue;
        button->onClick.RemoveListener(this, handler);
        if (bind) button->onClick.AddListener(this, handler);
    }
}

void UIShopForm::OnClickOpenGM() {
    if (DevTools::Enabled()) Kit::SetActive(gmPage, true);
}

void UIShopForm::CloseGMPage() {
    Kit::SetActive(gmPage, false);
}

int UIShopForm::ReadCount(const plat::Handle<plat::InputField>& input) const {
    int n = 0;
    if (!input || !Data::CellText::TryParseInt(input->text(), n)) return 0;
    return n;
}

// The test page adds to the generic item counts, as the item cells read them; the keys the chests open
// live elsewhere in the profile.
void UIShopForm::AddRareKeys() {
    if (int n = ReadCount(rareKeyCount); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::RareKey, n);
}
void UIShopForm::AddEpicKeys() {
    if (int n = ReadCount(epicKeyCount); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::EpicKey, n);
}
void UIShopForm::AddAdTickets() {
    if (int n = ReadCount(adTicketCount); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::AdTicket, n);
}
void UIShopForm::AddCoins() {
    ReadCount(coinCount);  // adds nothing
}

}  // namespace Varnel
