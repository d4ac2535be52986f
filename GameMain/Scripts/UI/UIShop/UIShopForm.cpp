/*
 * Runs the shop screen. OnInit finds the widgets, OnOpen subscribes to events and fills the scroll
 * view with one section per category, and later refreshes reuse those sections. Two loaders fill
 * fixed blocks with supply chests and the day's bulk sale, adding default records to the profile
 * where none exist; both clone cells that sit inside the section template. OnClose empties the
 * fixed blocks but keeps the sections. A test page for adding items works only while DevTools is
 * enabled.
 */
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"

#include <algorithm>
#include <vector>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Data/Player/BulkSaleItem.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/SuppliesChest.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Data/Shop/ShopCategoryData.h"
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIItemsFlyParam.h"
#include "GameMain/Scripts/UI/UIShop/ShopClock.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIShopForm);

using Kit = UpgradeScreenKit;

namespace {
// Goes from the last child to the first, because removing a child shifts the indexes after it.
// Counting up over three children would remove the first, then find the third at index 1 and miss
// the second.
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
    // Kept only as a pattern: sections are cloned from it, and SectionCellTemplate finds the cell
    // templates inside it.
    Kit::SetActive(uiShopCategoryItem, false);
    suppliesContent = b->FindGameObject("suppliesContent");
    bulkSaleContent = b->FindGameObject("bulkSaleContent");
    diamondContentAd = b->FindGameObject("diamondContentAd");
    coinContent = b->FindGameObject("coinContent");
    gmPage = b->FindGameObject("gmPage");
    gmOpen = b->FindGameObject("gmOpen");
    钥匙1数量 = b->FindInputField("rareKeyCount");
    钥匙2数量 = b->FindInputField("epicKeyCount");
    广告券数量 = b->FindInputField("adTicketCount");
    金币数量 = b->FindInputField("coinCount");
    ticketTitle = b->FindRectTransForm("ticketTitle");
    ticketContent = b->FindRectTransForm("ticketContent");
    coinTitle = b->FindRectTransForm("coinTitleText");
    // The same node as coinContent, held a second time as a rectangle so that JumpTo can measure
    // it.
    coinContentRect = b->FindRectTransForm("coinContent");
    suppliesTitleText = b->FindTextMeshProUGUI("suppliesTitleText");
    bulkSaleTitleText = b->FindTextMeshProUGUI("bulkSaleTitleText");
    bulkSaleCountDownText = b->FindTextMeshProUGUI("bulkSaleCountDownText");
    bulkSaleSubTitleText = b->FindTextMeshProUGUI("bulkSaleSubTitleText");
    diamondTitleText = b->FindTextMeshProUGUI("diamondTitleText");
    coinTitleText = b->FindTextMeshProUGUI("coinTitleText");
    gmOpenButton = b->FindButton("gmOpen");
    gmCloseButton = b->FindButton("gmClose");
    gmRareKeyButton = b->FindButton("gmAddRareKey");
    gmEpicKeyButton = b->FindButton("gmAddEpicKey");
    gmAdTicketButton = b->FindButton("gmAddAdTicket");
    gmCoinButton = b->FindButton("gmAddCoin");
    if (plat::RectTransform* root = adapt.get()) {
        // A wrong scale is only logged, and the form carries on.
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
    // Must come before RefreshUI, which reads this table when it builds the sections on the first
    // open.
    if (::DataComponent* data = GameEntry::Data()) dataShopCategory = data->GetData<Data::DataShopCategory>();
    Kit::SetActive(gmOpen, DevTools::Enabled());
    Kit::SetActive(gmPage, false);
    // With DevTools disabled this still runs, to take off handlers that an earlier open may have
    // left on the buttons.
    BindGmPage(DevTools::Enabled());
    RefreshUI();
}

// Only the four fixed blocks are emptied, since their loaders add new cells on each call. The
// category sections stay alive and are refreshed on the next open.
void UIShopForm::OnClose(bool isShutdown, void* userData) {
    BindGmPage(false);
    UGuiFormEx::OnClose(isShutdown, userData);
    for (auto* container : {&suppliesContent, &bulkSaleContent, &diamondContentAd, &coinContent})
        DestroyImmediateContent(container->get());
}

void UIShopForm::RefreshUI() {
    // The optional tells "not built yet" from "built but empty", so an empty shop is not built
    // again on each refresh.
    if (!dicShopCategoryItem) {
        CreateShopCategoryItems();
    } else {
        RefreshShopCategoryItems();
    }
}

void UIShopForm::CreateShopCategoryItems() {
    // Filled in before the checks, so RefreshShopCategoryItems always has a map to walk, even if
    // nothing could be built.
    dicShopCategoryItem.emplace();
    if (!dataShopCategory || !uiShopCategoryItem || !scrollView || !scrollView->content) return;
    std::vector<std::shared_ptr<Data::ShopCategoryData>> rows;
    for (const auto& [id, row] : dataShopCategory->GetAllData()) rows.push_back(row);
    // Sorting fixes the order of the sections by category id, whatever order the table gives its
    // rows in.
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
            // Every section comes from the same template, so the remaining rows would fail in the
            // same way.
            return;
        }
        clone->transform()->SetParent(content, false);
        section->SetData(rows[i]);
        // With the ids 1, 2, 3 and 4, the sections 2, 3 and 4 go to the indexes 1, 2 and 3, which
        // leaves index 0 to a child the content already has.
        clone->transform()->SetSiblingIndex(static_cast<int>(i));
        (*dicShopCategoryItem)[rows[i]->Id()] = section;
    }
}

void UIShopForm::RefreshShopCategoryItems() {
    for (auto& [id, section] : *dicShopCategoryItem) section->RefreshUI();
}

// The form closes itself as soon as another tab of the main form is chosen.
void UIShopForm::OnMainFormToggleValueChanged(void*, plat::GameEventArgs& e) {
    if (static_cast<MainFormTogglesEventArgs&>(e).ToggleType != MainFormToggleType::Shop) Close();
}

void UIShopForm::OnPlayerTicketSkipAdChange(void*, plat::GameEventArgs&) {
    RefreshUI();
}

void UIShopForm::OnUserBuyShopItem(void*, plat::GameEventArgs&) {
    RefreshUI();
}

// Each handler is removed before it is added, so opening the form again does not make one tap
// count twice. Only this form's own handlers are taken off; other listeners on the buttons stay.
void UIShopForm::BindGmPage(bool bind) {
    std::pair<plat::Button*, void (UIShopForm::*)()> buttons[] = {
        {gmOpenButton.get(), &UIShopForm::OnClickOpenGM}, {gmCloseButton.get(), &UIShopForm::CloseGMPage},
        {gmRareKeyButton.get(), &UIShopForm::加普通钥匙}, {gmEpicKeyButton.get(), &UIShopForm::加高级钥匙},
        {gmAdTicketButton.get(), &UIShopForm::加广告卷},  {gmCoinButton.get(), &UIShopForm::加金币}};
    for (auto& [button, handler] : buttons) {
        if (!button) continue;
        button->onClick.RemoveListener(this, handler);
        if (bind) button->onClick.AddListener(this, handler);
    }
}

void UIShopForm::OnClickOpenGM() {
    // Asked again at the tap, because the setting may have changed since the form was opened.
    if (DevTools::Enabled()) Kit::SetActive(gmPage, true);
}

void UIShopForm::CloseGMPage() {
    Kit::SetActive(gmPage, false);
}

// A missing field and a text that is not a number both read as 0, which the callers take as
// nothing to add.
int UIShopForm::ReadCount(const plat::Handle<plat::InputField>& input) const {
    int n = 0;
    if (!input || !Data::CellText::TryParseInt(input->text(), n)) return 0;
    return n;
}

// The test page adds to the generic item counts, as the item cells read them; the keys the chests open
// live elsewhere in the profile.
void UIShopForm::加普通钥匙() {
    if (int n = ReadCount(钥匙1数量); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::RareKey, n);
}
void UIShopForm::加高级钥匙() {
    if (int n = ReadCount(钥匙2数量); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::EpicKey, n);
}
void UIShopForm::加广告卷() {
    if (int n = ReadCount(广告券数量); n != 0 && dataPlayer && DevTools::Enabled())
        dataPlayer->AddItem(Data::EnumItemType::AdTicket, n);
}
void UIShopForm::加金币() {
    ReadCount(金币数量);  // adds nothing
}

void UIShopForm::RefreshLocalization() {
    for (plat::Text* text : {suppliesTitleText.get(), bulkSaleTitleText.get(), bulkSaleCountDownText.get(),
                             bulkSaleSubTitleText.get(), diamondTitleText.get(), coinTitleText.get()})
        if (text) LocalizationText::UpdateLocalTextUI(text);
}

void UIShopForm::Adapt() {
    ShortScreenFit::Fit(adapt.get());
}

// Scrolls down past the ticket block and, if shown, the coin block. With 600 to skip, a content
// height of 2600 and a view height of 1600, the position becomes (1000 - 600) / 1000 = 0.4, where
// 1 is the top and 0 the bottom. Heights are read only after the next frame has begun.
plat::Coroutine UIShopForm::JumpTo() {
    co_await plat::NextFrame{};
    auto height = [](const plat::Handle<plat::RectTransform>& r) { return r ? r->rect().height : 0.0f; };
    float a = height(ticketTitle) + height(ticketContent);
    // A hidden coin block takes no part in the distance, or the jump would go too far.
    if (coinTitle && coinTitle->gameObject()->activeSelf()) a += height(coinTitle) + height(coinContentRect);
    plat::ScrollRect* scroll = scrollView.get();
    // Without a scroll view or content this is 0, which the height check below turns into no
    // scrolling.
    const float content = scroll && scroll->content ? scroll->content->rect().height : 0.0f;
    const float view = height(adapt);
    // A content no taller than the view has nowhere to scroll.
    if (scroll && content - view > 0)
        scroll->SetVerticalNormalizedPosition((content - view - a) / (content - view));
    // Cleared even when nothing was scrolled, so the flag does not outlive this call.
    if (dataPlayer) dataPlayer->isGem = false;
}

// Adds one cell per chest kind on each call, so a second call before OnClose has emptied the block
// would show the chests twice.
void UIShopForm::LoadSuppliesContent() {
    if (!dataPlayer) return;
    plat::GameObject* cellTemplate = SectionCellTemplate("uiShopSuppliesCell");
    plat::GameObject* container = suppliesContent.get();
    auto& opened = dataPlayer->userData->shopChestOpenedInfo;
    for (int kind : {static_cast<int>(UIItemsFlyParam::ItemType::RARECHESTKEY),
                     static_cast<int>(UIItemsFlyParam::ItemType::EPICCHESTKEY)}) {
        // The record is created before the template check, so the profile has an entry for both
        // kinds even if no cell can be made. It also guarantees that the At call below finds its
        // key.
        if (!opened.Find(kind))
            opened.Set(kind, std::make_shared<Data::SuppliesChest>(kind, false, 0, plat::DateTime::MinValue(),
                                                                   std::vector<int>{}));
        if (!cellTemplate || !container) continue;
        plat::GameObject* clone = plat::GameObject::Instantiate(cellTemplate, container->transform(), false);
        clone->SetActive(true);
        if (auto* cell = clone->GetComponent<UIShopSuppliesCell>()) cell->ConfigureCell(*opened.At(kind));
    }
}

// Builds the fixed list for a day without records. The cost is written out next to the original
// price and the discount, not computed: 1530 at discount 10 is 90 * 1530 / 100 = 1377. Change all
// three together, because UpdateBulkDiscount in the cell later works the cost out from the other
// two.
std::vector<std::shared_ptr<Data::BulkSaleItem>> UIShopForm::DefaultBulkSaleItems(
    const plat::DateTime& today) {
    struct Row {
        const char* reward;
        const char* subTitle;
        int itemType, cost, originCost, discount;
    };
    static const Row rows[] = {{"20", "RANDOM\nHERO CARDS", 6, 0, 0, 0},
                               {"5", "RARE\nCHEST KEYS", 7, 45, 50, 10},
                               {"UNCOMMON", "COLLECTOR'S\nRING", 11, 81, 90, 10},
                               {"100", "HERO\nUNLOCK CARDS", 5, 90, 100, 10},
                               {"1734", "COINS", 3, 180, 200, 10},
                               {"", "UNLOCK\nNEW HERO", 9, 1377, 1530, 10}};
    std::vector<std::shared_ptr<Data::BulkSaleItem>> items;
    // Counts from 0 to 5. The numbers must differ within a day, because ConfigureCell finds its
    // record by day and order number.
    int order = 0;
    for (const Row& r : rows)
        items.push_back(std::make_shared<Data::BulkSaleItem>(order++, r.reward, false, r.itemType, r.subTitle,
                                                             r.cost, r.originCost, r.discount,
                                                             plat::DateTime::MinValue(), today));
    return items;
}

void UIShopForm::LoadBulkSaleContent() {
    if (!dataPlayer) return;
    // This day comes from NetToday, while the daily offers go by UtcToday, so the two blocks need
    // not change over at the same moment.
    const plat::DateTime today = ShopClock::NetToday();
    auto& info = dataPlayer->userData->shopBulkSaleInfo;
    // The list is created once per day and saved at once. The day serves both as the key and as
    // the date inside each record, and ConfigureCell needs the two to match.
    if (!info.Find(today)) {
        info.Set(today, DefaultBulkSaleItems(today));
        dataPlayer->SaveData();
    }
    plat::GameObject* cellTemplate = SectionCellTemplate("uiShopBulkSaleCell");
    plat::GameObject* container = bulkSaleContent.get();
    if (!cellTemplate || !container) return;
    // Find cannot give null here, since the list was added above if it was missing.
    for (const auto& record : *info.Find(today)) {
        plat::GameObject* clone = plat::GameObject::Instantiate(cellTemplate, container->transform(), false);
        clone->SetActive(true);
        if (auto* cell = clone->GetComponent<UIShopBulkSaleCell>(); cell && record) {
            cell->ConfigureCell(*record);
        } else {
            plat::Log::Error("无法获取组件！！！");
        }
    }
}

// Returns null after logging when the section template or the named cell is missing, so callers
// must test the result. What comes back is the template itself: clone it, and do not change it.
plat::GameObject* UIShopForm::SectionCellTemplate(const char* name) const {
    // The cell templates live in the section template; the fixed blocks clone the same cells.
    plat::GameObject* section = uiShopCategoryItem.get();
    plat::GameObject* cell = section ? Kit::Finder(section)->FindGameObject(name) : nullptr;
    if (!cell) plat::Log::Error("UIShopForm: no cell template '{}'.", name);
    return cell;
}

}  // namespace Varnel
