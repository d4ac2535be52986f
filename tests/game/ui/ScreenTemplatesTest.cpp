/*
 * Instantiates a table of UI prefabs one after another and checks that a list of object names
 * resolves inside each resulting tree. The table pairs an asset path with its names, the test
 * walks it, and a small lookup helper turns each name into a transform or null. The content root
 * has to be set before the first prefab is loaded, and the shared world is reset before the first
 * screen and after the last. A prefab that throws or lacks a name is recorded as a failure while
 * the run goes on, so one run can report problems from several screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/AssetCache.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"

namespace {

// A name the screen finds anywhere below its root, or "Parent>Child/Path": a path below the first object
// named Parent.
struct TemplateNames {
    // Handed unchanged to TemplateReader::Instantiate and printed in failure messages. It is
    // relative, so it depends on the content root the test sets first.
    const char* asset;
    // Both forms may be mixed in one list; the presence of '>' alone decides how an entry is
    // resolved.
    std::vector<std::string> names;
};

// Resolves one table entry to a transform, or null if any step fails. For
// "HeroInfo>HeroLevel/LevelText" the '>' is at index 8, so "HeroInfo" is searched for from the
// root, and then "HeroLevel/LevelText" is followed with Find from the object that was found.
plat::Transform* Lookup(plat::Transform* root, const std::string& name) {
    auto split = name.find('>');
    // The root's own name counts as a match, so an entry may name the template's top object as
    // well as something below it.
    if (split == std::string::npos) return root->name() == name ? root : root->FindDeep(name);
    // The split is at the first '>', so the prefix contains none and the recursive call always
    // takes the plain-name branch above. Recursion therefore goes one level deep.
    plat::Transform* parent = Lookup(root, name.substr(0, split));
    // A missing parent gives null just like a missing child, so the failure message shows the full
    // entry but not which half was absent. Only the one parent found is tried; another object with
    // the same name is not searched.
    return parent ? parent->Find(name.substr(split + 1)) : nullptr;
}

const std::vector<TemplateNames>& Screens() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. A new screen needs just another entry here. Some parents, such as
    // uiShopItemCell, are not listed on their own and are checked only through their
    // "Parent>Child" entries.
    static const std::vector<TemplateNames> screens = {
        {"Assets/GameMain/UI/UIForms/UIMainForm.prefab",
         {"bottom_toggles",
          "shop_toggle",
          "gear_toggle",
          "battle_toggle",
          "heroes_toggle",
          "upgrade_toggle",
          "ShopText",
          "GearText",
          "BattleText",
          "HeroesText",
          "UpgradeText",
          "gem_num",
          "coin_num",
          "coin",
          "gem",
          "setting_btn",
          "RightTopInfo",
          "HeroInfo",
          "top_info",
          "gm_tools",
          "gm_add_gem_btn",
          "gm_add_coin_btn",
          "HeroInfo>HeroAvatar/Bg/HeroIcon",
          "HeroInfo>HeroLevel/Bg/Fill",
          "HeroInfo>HeroLevel/LevelText",
          "shop_toggle>ToggleInfo/icon",
          "shop_toggle>Background/red_point",
          "shop_toggle>unlock_mask",
          "gear_toggle>ToggleInfo/icon",
          "gear_toggle>Background/red_point",
          "gear_toggle>unlock_mask",
          "battle_toggle>ToggleInfo/icon",
          "heroes_toggle>ToggleInfo/icon",
          "heroes_toggle>Background/red_point",
          "heroes_toggle>unlock_mask",
          "upgrade_toggle>ToggleInfo/icon",
          "upgrade_toggle>Background/red_point",
          "upgrade_toggle>unlock_mask"}},
        {"Assets/GameMain/UI/UIForms/UIAwardForm.prefab",
         {"SkipAllBtn",
          "SkipAllText",
          "ItemRemaining",
          "ItemRemaining>RemainingNum/NumText",
          "RemainingText",
          "RewardTitle",
          "RewardNum",
          "RewardIcon",
          "HeroCell",
          "HeroCell>IconParent/HeroIcon",
          "HeroCell>LevelText",
          "HeroCardBar",
          "BarBg",
          "BarBg>CardNumText",
          "BarBg>BarFill",
          "UnlockBarBg",
          "UnlockBarBg>CardNumText",
          "UnlockBarBg>BarFill",
          "EquipCell",
          "EquipCell>Equipped/EquipBg",
          "EquipCell>Equipped/IconParent/EquipIcon"}},
        {"Assets/GameMain/UI/UIForms/UIShopForm.prefab",
         {"ScrollView",
          "adapt",
          "uiShopCategoryItem",
          "suppliesContent",
          "bulkSaleContent",
          "diamondContentAd",
          "coinContent",
          "ticketTitle",
          "ticketContent",
          "gmPage",
          "gmOpen",
          "rareKeyCount",
          "epicKeyCount",
          "adTicketCount",
          "coinCount",
          "uiShopCategoryItem>textTitle",
          "uiShopCategoryItem>categoryContent",
          "uiShopCategoryItem>uiShopItemParent",
          "uiShopItemCell>itemImage",
          "uiShopItemCell>ItemNumText",
          "uiShopItemCell>extraNumBg",
          "uiShopItemCell>extraNumBg/extraNum",
          "uiShopItemCell>diamondBtn/diamondText1",
          "uiShopItemCell>diamondBtn/diamondText2",
          "uiShopItemCell>freeBtn/freeText",
          "uiShopItemCell>adBtn/adContent/adText",
          "uiShopItemCell>adBtn/adContent/adIcon",
          "uiShopItemCell>adBtn/adContent/adTicketIcon",
          "uiShopItemCell>adBtn/ticketInfo/adTicketCountText",
          "uiShopItemCell>countDownText",
          "uiShopSuppliesCell>headTitle",
          "uiShopSuppliesCell>remarkDesc",
          "uiShopSuppliesCell>bg",
          "uiShopSuppliesCell>chestImage/topIcon",
          "uiShopSuppliesCell>chestImage/bottomIcon",
          "uiShopSuppliesCell>adBtn/adIcon",
          "uiShopSuppliesCell>adBtn/adTicketIcon",
          "uiShopSuppliesCell>adBtn/ticketInfo/adTicketCountText",
          "uiShopSuppliesCell>keyBtn/keyIcon",
          "uiShopSuppliesCell>keyBtn/keyText",
          "uiShopSuppliesCell>redPointTip",
          "uiShopSuppliesCell>countDownText",
          "uiShopBulkSaleCell>itemIcon",
          "uiShopBulkSaleCell>RewardIcon",
          "uiShopBulkSaleCell>ItemNumText",
          "uiShopBulkSaleCell>extraNumBg/extraNum",
          "uiShopBulkSaleCell>redPointTip",
          "uiShopBulkSaleCell>subTitleText",
          "uiShopBulkSaleCell>purchasedBg/purchasedText",
          "uiShopBulkSaleCell>diamondBtn/diamondText",
          "uiShopBulkSaleCell>diamondBtn/diamondDiscountText",
          "uiShopBulkSaleCell>freeBtn/freeText"}},
        {"Assets/GameMain/UI/UIForms/UIOpenChestForm.prefab",
         {"adapt", "OpenPage", "ShowPage", "UIChestOpenItem", "UIChestShowItem", "btnClaim", "textTitle",
          "ScrollView", "UIChestOpenItem>imgEquipBg", "UIChestOpenItem>imgEquipIcon",
          "UIChestOpenItem>textEquipQuality", "UIChestOpenItem>textEquipName", "UIChestOpenItem>textEquipSet",
          "UIChestShowItem>v", "UIChestShowItem>imgEquipIcon", "UIChestShowItem>textEquipName"}},
        {"Assets/GameMain/UI/UIForms/UIItemsFlyForm.prefab",
         {"Item", "ItemRoot", "coinEndPoint", "gemEndPoint", "greenKeyEndPoint", "adTicketEndPoint",
          "shopPoint", "battleCoinEndPoint", "battlingform_gemEndPoint"}},
        {"Assets/GameMain/UI/UIForms/UIUnlockNewFunction.prefab",
         {"UnlockText", "UpgradeIcon", "TipText", "TitleText"}},
        {"Assets/GameMain/UI/UIForms/UIUnlockUIBattleUpgradeRewardForm.prefab",
         {"claim_btn", "title_text", "describe", "claim_text"}},
        {"Assets/GameMain/UI/UIForms/UISettingForm.prefab",
         {"musicBar", "soundBar", "privacyBtn", "close_btn", "LeftBtn", "RightBtn", "title_text", "musicText",
          "soundText", "privacyText", "LangText"}},
        {"Assets/GameMain/UI/UIForms/UIChapterChestResultForm.prefab",
         {"RewardIcon", "RewardNum", "RewardTitle", "SkipAllBtn", "SkipAllText", "ItemRemaining",
          "RemaingText"}},
        {"Assets/GameMain/UI/UIForms/UILevelUpForm.prefab", {"CurrentLevel", "NextLevel", "Fill"}},
        {"Assets/GameMain/UI/UIForms/UIRewardPopupForm.prefab", {"close_btn", "rewards_node"}},
        {"Assets/GameMain/UI/UIItems/UIItemGoods.prefab",
         {"icon", "num_text", "item_bg", "s_icon", "level_text", "redpoint_img", "type_bg", "type_icon",
          "star_bg", "star_num"}},
    };
    return screens;
}

}  // namespace

// Every screen template on the staged content loads and holds every child its screen looks up.
TEST(ScreenTemplates, EveryChildTheScreensLookUpIsThere) {
    // Must come before the first Instantiate, because the table's paths begin at "Assets/" and are
    // resolved against this root.
    plat::AssetSource::SetContentRoot(VARNEL_CONTENT_DIR);
    // The world is a single instance shared by the whole process, so the test starts by clearing
    // what earlier tests may have left in it.
    plat::World::Instance().Reset();
    // There is no reset between screens. Names used by several of them, such as RewardIcon, do not
    // get mixed up because each lookup starts from the root of its own template.
    for (const TemplateNames& screen : Screens()) {
        plat::GameObject* root = nullptr;
        try {
            root = plat::TemplateReader::Instantiate(screen.asset);
        } catch (const std::exception& e) {
            // A non-fatal failure: the exception's text is recorded against the asset and the loop
            // moves on, so one broken template does not hide the results of the others.
            ADD_FAILURE() << screen.asset << ": " << e.what();
            continue;
        }
        // Fatal, unlike the exception case: a null root ends the test here, since the lookups
        // below dereference it.
        ASSERT_NE(root, nullptr) << screen.asset;
        // EXPECT rather than ASSERT lets a single run list every missing name of a screen.
        for (const std::string& name : screen.names)
            EXPECT_NE(Lookup(root->transform(), name), nullptr) << screen.asset << ": " << name;
    }
    plat::World::Instance().Reset();
}
