/*
 * Hands out the rewards of a claim one by one and shows each as it is granted. OnOpen copies the
 * rewards and the chest equipment, then grants and shows the first; a tap takes the next, and
 * skip-all grants the rest unseen before Finish closes the form. A reward is granted when it
 * leaves m_items, not when the form closes. itemRemainingCount is the number still waiting behind
 * the one on screen, so it must change together with m_items. Grant chooses randomHeroId and
 * ShowPicture reads it, so granting comes before drawing.
 */
#include "GameMain/Scripts/UI/UIAwardForm.h"

#include <algorithm>
#include "GameMain/Scripts/UI/FormLookup.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/DataShopCategory.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Event/DailyShopItemBoughtEventArgs.h"
#include "GameMain/Scripts/Event/UserBuyShopItemEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIAwardParam.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIAwardForm);

using Data::EnumItemType;

namespace {

plat::GameObject* ObjectOf(UIBehavior* b, const char* name) {
    return b->FindGameObject(name);
}

// Finds the parent through the name index and walks the path from there. A missing parent, child
// or component gives null, which the callers check before use.
plat::Text* TextAt(UIBehavior* b, const char* parent, const char* path) {
    plat::Transform* p = b->FindTransForm(parent);
    plat::Transform* t = p ? p->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}

plat::Image* ImageAt(UIBehavior* b, const char* parent, const char* path) {
    plat::Transform* p = b->FindTransForm(parent);
    plat::Transform* t = p ? p->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Image>() : nullptr;
}

// Compares by enum order, so the equipment kinds must stay contiguous from Weapon to Shoes.
bool IsEquipKind(EnumItemType t) {
    return t >= EnumItemType::Weapon && t <= EnumItemType::Shoes;
}

void FireEvent(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

}  // namespace

void UIAwardForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    // The lookups below are done once and kept. A part the template lacks stays null, and the
    // later code skips it.
    UIBehavior* b = FormLookup::Behavior(gameObject());
    m_behavior = b;
    SkipAllBtn = b->FindButton("SkipAllBtn");
    skipAllObject = ObjectOf(b, "SkipAllBtn");
    SkipAllText = b->FindTextMeshProUGUI("SkipAllText");
    itemRemaining = ObjectOf(b, "ItemRemaining");
    RemainingNum = TextAt(b, "ItemRemaining", "RemainingNum/NumText");
    RemainingText = b->FindTextMeshProUGUI("RemainingText");
    RewardTitle = b->FindTextMeshProUGUI("RewardTitle");
    RewardNum = b->FindTextMeshProUGUI("RewardNum");
    rewardIcon = ObjectOf(b, "RewardIcon");
    rewardIconImage = b->FindImage("RewardIcon");
    heroCell = ObjectOf(b, "HeroCell");
    heroIcon = ImageAt(b, "HeroCell", "IconParent/HeroIcon");
    LevelText = TextAt(b, "HeroCell", "LevelText");
    barBg = ObjectOf(b, "BarBg");
    unlockBarBg = ObjectOf(b, "UnlockBarBg");
    equipCell = ObjectOf(b, "EquipCell");
    equipBg = ImageAt(b, "EquipCell", "Equipped/EquipBg");
    equipIcon = ImageAt(b, "EquipCell", "Equipped/IconParent/EquipIcon");
}

void UIAwardForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // Cleared on every opening, so a reused form does not carry over rewards or the finished flag
    // from the last claim.
    m_items = {};
    m_equips.clear();
    m_hasEquipList = false;
    m_granted = 0;
    m_finished = false;
    // The cast is unchecked: userData must be null or a UIAwardParam. Both lists are copied, so
    // the form works on its own data from here on.
    if (auto* param = static_cast<UIAwardParam*>(userData)) {
        if (param->ItemInfos) m_items = *param->ItemInfos;
        if (param->EquipIdList) {
            m_equips = *param->EquipIdList;
            // Records that a list was given, even an empty one.
            m_hasEquipList = true;
        }
    }
    allAwardCount = static_cast<int>(m_items.size());
    // Every reward of the claim is shown or granted by skip-all, however many there are.
    itemRemainingCount = std::max(0, allAwardCount - 1);
    if (allAwardCount == 1) PlayUISound(static_cast<int>(EnumSound::Sound_UI_RewardSingle));
    // Three rewards leave 2 waiting and show the button. Two leave 1 and hide it, since a single
    // tap already brings up the last reward.
    FormLookup::SetActive(skipAllObject, itemRemainingCount > 1);
    // The count above already leaves out this first reward, so it is not lowered here.
    ShowNextReward();
    RefreshRemaining();
    // Paired with the removal in OnClose; otherwise each reopening would add another listener.
    if (plat::Button* b = SkipAllBtn.get()) b->onClick.AddListener(this, &UIAwardForm::OnClickClose);
    UIText::SetWord(SkipAllText.get(), WordIDs::UIChapterChestResultForm_SkipAllBtn_SkipAllText);
    UIText::SetWord(RemainingText.get(), WordIDs::UIChapterChestResultForm_ItemRemaining_RemaingText);
}

void UIAwardForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = SkipAllBtn.get()) b->onClick.RemoveListener(this, &UIAwardForm::OnClickClose);
    UGuiFormEx::OnClose(isShutdown, userData);
}

bool UIAwardForm::SkipAllShown() const {
    // Reads the button's own flag, so a hidden parent does not make this false.
    plat::GameObject* go = skipAllObject.get();
    return go && go->activeSelf();
}

void UIAwardForm::OnPointerClick(plat::PointerEventData&) {
    OnTap();
}

void UIAwardForm::OnTap() {
    // A click that arrives after the close has begun must not finish the claim a second time.
    if (m_finished) return;
    if (itemRemainingCount > 0) {
        // With three rewards the first is up on opening, taps one and two bring the others, and
        // the third tap finds 0 waiting and finishes.
        --itemRemainingCount;
        ShowNextReward();
        RefreshRemaining();
        return;
    }
    Finish();
}

void UIAwardForm::OnClickClose() {
    if (m_finished) return;
    plat::Log::Info("Close!");
    // Whatever was not shown yet is granted too: skipping never costs the player a reward.
    while (!m_items.empty() && itemRemainingCount > 0) {
        --itemRemainingCount;
        Data::ItemInfo info = m_items.top();
        m_items.pop();
        // Granted without a picture, and without the daily shop's bought event.
        Grant(info, false);
    }
    Finish();
}

void UIAwardForm::Finish() {
    // Set before anything else, so a click caused by or arriving during the close is ignored.
    m_finished = true;
    Close();
    // Fired after the last grant, so listeners read a profile that already holds the rewards.
    FireEvent(UserBuyShopItemEventArgs::Create());
    // Time goes back to normal speed, whatever scale was in force while the form was open.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(1.0f);
}

void UIAwardForm::RefreshRemaining() {
    FormLookup::SetActive(itemRemaining, itemRemainingCount > 0);
    if (plat::Text* t = RemainingNum.get()) t->SetText(std::to_string(itemRemainingCount));
}

// An index outside the list gives null, which callers treat as no equipment. The pointer is into
// m_equips and is good only until that list changes.
const ChestEquip* UIAwardForm::ChestEquipAt(int index) const {
    if (index < 0 || index >= static_cast<int>(m_equips.size())) return nullptr;
    return &m_equips[index];
}

void UIAwardForm::ShowNextReward() {
    if (m_items.empty()) return;
    // Copied before the pop, which destroys the element.
    Data::ItemInfo info = m_items.top();
    m_items.pop();
    // Has to run before ShowPicture: a hero reward gets its hero here, and drawing first would
    // show the previous one.
    std::string title = Grant(info, true);
    UIText::Set(RewardTitle.get(), title);
    ShowPicture(info);
    if (plat::Text* t = RewardNum.get()) t->SetText("x" + info.count.ToString());
}

// Applies one reward to the profile and returns the title to show. A first step picks the hero for
// card rewards, a second adds the reward itself, and the last marks limited offers as bought.
// Without player data nothing is granted and only the name comes back.
std::string UIAwardForm::Grant(const Data::ItemInfo& info, bool shown) {
    auto* player = FindData<Data::DataPlayer>();
    if (!player) return info.name;
    auto& user = *player->userData;
    std::string title = info.name.empty() ? Data::ItemInfo::TypeName(info.enumItemType) : info.name;
    shopItemId = info.shopItemId;
    // Counted here, so shown and skipped rewards count alike.
    ++m_granted;

    if (info.enumItemType == EnumItemType::RandomHeroCard) {
        // Random cards go only to heroes already unlocked. With none unlocked, randomHeroId keeps
        // its earlier value.
        std::vector<int> unlocked;
        for (const auto& [hero, isUnlocked] : user.unlockedHeroDic)
            if (isUnlocked) unlocked.push_back(hero);
        if (!unlocked.empty())
            randomHeroId = unlocked[plat::Random::Global().Range(0, static_cast<int>(unlocked.size()))];
    } else if (info.enumItemType == EnumItemType::HeroUnlockCard) {
        std::vector<int> keys = user.unlockedHeroDic.Keys();
        // Sorted so that the locked hero with the lowest id, up to 5, gets the cards. With 1 and 2
        // unlocked and 3 and 4 locked, hero 3 is chosen. With none locked, a hero chosen earlier
        // is kept.
        std::sort(keys.begin(), keys.end());
        auto locked = std::find_if(keys.begin(), keys.end(),
                                   [&](int k) { return k <= 5 && !user.unlockedHeroDic.At(k); });
        if (locked != keys.end()) {
            randomHeroId = *locked;
        } else if (randomHeroId == 0) {
            plat::Log::Info("all heroes were unlocked!");
        }
    }

    // For these two shop ids the chest entry decides what is given, whatever the reward's own type
    // says, so this test comes before the tests on type.
    if (shopItemId == KeyChestShopItemA || shopItemId == KeyChestShopItemB) {
        const ChestEquip* chest = ChestEquipAt(ChestIndex());
        if (!chest) {
            plat::Log::Error(
                "UIAwardForm: chest reward {} has no equipment entry (list of {}); nothing granted.",
                ChestIndex(), m_equips.size());
        } else {
            auto* equips = FindData<Data::DataEquip>();
            auto row = equips ? equips->GetEquipData(chest->id) : nullptr;
            // A missing table row does not stop the grant: the piece gets suit 0 and the title
            // stays the reward's own.
            player->AddEquipment(
                std::make_shared<Data::Equipment>(chest->id, chest->level, row ? row->SuitId() : 0,
                                                  static_cast<Data::EquipQuality>(chest->quality), false));
            if (row) title = row->Name();
        }
    } else if (info.enumItemType == EnumItemType::HeroUnlockCard && randomHeroId == 0) {
        // No hero left to unlock and none chosen before: the cards become hero tokens, never hero 0's.
        player->AddHeroToken(static_cast<int>(info.count.f), "Shop", "HeroUnlockCardAsToken", true);
        player->SaveData();
    } else if (info.enumItemType == EnumItemType::RandomHero) {
        std::vector<int> locked;
        for (const auto& [hero, isUnlocked] : user.unlockedHeroDic)
            if (hero <= 5 && !isUnlocked) locked.push_back(hero);
        if (locked.empty()) {
            plat::Log::Warning("UIAwardForm: a random hero reward with every hero unlocked is skipped.");
        } else {
            // Drawn only from locked heroes with ids up to 5, so the unlock below is never spent
            // on one the player has.
            randomHeroId = locked[plat::Random::Global().Range(0, static_cast<int>(locked.size()))];
            player->UnlockHero(randomHeroId, Data::HeroUnlockType::RandomHero);
        }
        player->AddReward(info.enumItemType, info.count.f, randomHeroId);
    } else if (IsEquipKind(info.enumItemType)) {
        // A piece of equipment needs an id, level and quality, which come from the chest entries
        // alone.
        plat::Log::Error("UIAwardForm: an equipment reward without a chest list is not granted.");
    } else {
        player->AddReward(info.enumItemType, info.count.f, randomHeroId);
    }

    // The mark is set for skipped rewards too; only the event depends on the reward being shown.
    if (IsDailyShopItem(user, shopItemId)) {
        user.dailyShopItemBuyDic.Set(shopItemId, true);
        if (shown) FireEvent(DailyShopItemBoughtEventArgs::Create(shopItemId));
    }
    // Tested apart from the daily shop, as one id may count as both.
    if (player->IsOneTimeOffer(shopItemId)) user.oneTimeOfferBuyDic.Set(shopItemId, true);
    return title;
}

// An item of the daily shop's category row, and also one the day drew: the draw reads the DailyShop table,
// which the row need not list in full, and a drawn offer left unmarked could be bought again and again.
bool UIAwardForm::IsDailyShopItem(const Data::UserData& user, int id) {
    auto* categories = FindData<Data::DataShopCategory>();
    auto daily =
        categories ? categories->GetShopCategoryData(UIShopCategoryItem::DailyShopCategoryId) : nullptr;
    // Stands in for the row's list when the category is not found, so the search below needs no
    // special case.
    static const std::vector<int> none;
    const std::vector<int>& listed = daily ? daily->ItemId() : none;
    const auto& drawn = user.dailyShopItemIds;
    return std::find(listed.begin(), listed.end(), id) != listed.end() ||
           std::find(drawn.begin(), drawn.end(), id) != drawn.end();
}

// Fills the hero cell for a hero's cards, with one of two bars: progress towards unlocking the
// hero, or towards the cost of the next level.
void UIAwardForm::ShowHeroCell(int heroId, bool unlockBar) {
    FormLookup::SetActive(heroCell, true);
    FormLookup::SetActive(rewardIcon, false);
    FormLookup::SetActive(equipCell, false);
    FormLookup::SetActive(barBg, !unlockBar);
    FormLookup::SetActive(unlockBarBg, unlockBar);
    auto* player = FindData<Data::DataPlayer>();
    auto* characters = FindData<Data::DataCharacter>();
    if (!player || !characters) return;
    auto& user = *player->userData;
    auto hero = characters->GetCharacterData(heroId);
    if (plat::Image* icon = heroIcon.get())
        FormLookup::ShowSprite(icon, hero ? SpriteLoadManage::Sprite("UnitIcon", hero->UnitIcon()) : nullptr);
    const int* levelFound = user.heroLevelDic.Find(heroId);
    // A hero with no stored level counts as level 1.
    int level = levelFound ? *levelFound : 1;
    if (plat::Text* t = LevelText.get()) t->SetText(plat::NetFormat("LV.{0}", level));
    // `a` is the number of cards owned and `b` the number needed. The unlock bar compares unlock
    // cards with the hero's UnlockCard, the other bar hero cards with the CardCost of the current
    // level. A missing entry or row counts as 0.
    int a = 0, b = 0;
    if (unlockBar) {
        const int* cards = user.heroUnlockCardDic.Find(heroId);
        a = cards ? *cards : 0;
        b = hero ? hero->UnlockCard() : 0;
    } else {
        const int* cards = user.heroCardDic.Find(heroId);
        a = cards ? *cards : 0;
        auto lv = characters->GetCharacterLvData(level);
        b = lv ? lv->CardCost() : 0;
    }
    plat::GameObject* bar = unlockBar ? unlockBarBg.get() : barBg.get();
    if (!bar) return;
    if (plat::Transform* t = bar->transform()->Find("CardNumText"))
        if (auto* text = t->gameObject()->GetComponent<plat::Text>())
            text->SetText(plat::NetFormat("{0}/{1}", a, b));
    if (plat::Transform* fill = bar->transform()->Find("BarFill")) {
        plat::Vector3 s = fill->localScale();
        // Only x changes, so the fill keeps its height. 3 of 10 cards gives 0.3; 12 of 10 stops at
        // 1 while the text still reads 12/10. A need of 0 gives an empty bar and avoids dividing
        // by zero.
        s.x = b > 0 ? std::clamp(static_cast<float>(a) / static_cast<float>(b), 0.0f, 1.0f) : 0.0f;
        fill->SetLocalScale(s);
    }
}

// Chooses between the hero cell, the equipment cell and the plain icon. Each path also hides the
// other two, since the previous reward may have used one of them.
void UIAwardForm::ShowPicture(const Data::ItemInfo& info) {
    switch (info.enumItemType) {
        case EnumItemType::RandomHeroCard:
        case EnumItemType::RandomHero:
            ShowHeroCell(randomHeroId, false);
            return;
        case EnumItemType::HeroUnlockCard:
            ShowHeroCell(randomHeroId, true);
            return;
        default:
            break;
    }
    if (IsEquipKind(info.enumItemType)) {
        FormLookup::SetActive(heroCell, false);
        FormLookup::SetActive(rewardIcon, false);
        FormLookup::SetActive(equipCell, true);
        const ChestEquip* chest = ChestEquipAt(ChestIndex());
        auto* equips = FindData<Data::DataEquip>();
        auto* qualities = FindData<Data::DataEquipQuality>();
        // Without a chest entry or its table rows the sprites are null, and ShowSprite hides both
        // images.
        auto row = chest && equips ? equips->GetEquipData(chest->id) : nullptr;
        auto quality = chest && qualities ? qualities->GetEquipQualityData(chest->quality) : nullptr;
        if (plat::Image* bg = equipBg.get())
            FormLookup::ShowSprite(bg,
                                   quality ? SpriteLoadManage::Sprite("Equip", quality->Icon()) : nullptr);
        if (plat::Image* icon = equipIcon.get())
            FormLookup::ShowSprite(icon, row ? SpriteLoadManage::Sprite("Equip", row->Icon()) : nullptr);
        return;
    }
    FormLookup::SetActive(heroCell, false);
    FormLookup::SetActive(equipCell, false);
    FormLookup::SetActive(rewardIcon, true);
    auto* player = FindData<Data::DataPlayer>();
    // The pair holds the two arguments of the sprite lookup. A type with no pair, or no player
    // data, hides the icon and leaves the title and count.
    auto sprite = player ? player->GetSprite(info.enumItemType) : std::nullopt;
    if (plat::Image* image = rewardIconImage.get())
        FormLookup::ShowSprite(image,
                               sprite ? SpriteLoadManage::Sprite(sprite->first, sprite->second) : nullptr);
}

}  // namespace Varnel
