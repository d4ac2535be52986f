/*
 * Checks the text rules of the hero screens and the shape of the templates those screens look
 * into. The first tests call static functions of the forms with literal input and compare the
 * returned text or list. The rest use the Templates fixture, which points the asset source at the
 * content directory and resets the shared world around each test; they then instantiate a template
 * without running a game and check names, child order, components and colours. Lookups by name
 * start at the template's root, and relative paths are then checked from the node found.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameMain/Scripts/UI/UIHeroesAbilitiesForm.h"
#include "GameMain/Scripts/UI/UIHeroesForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/AllHeroesPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UITalentPageForm.h"
#include "GameMain/Scripts/Utility/NumericalValueUtility.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"

using Varnel::AllHeroesPageForm;
using Varnel::UIHeroesAbilitiesForm;

// The overview's wrapping at the 20-character limit: the line count it reports, and where it breaks.
TEST(HeroScreenRules, AbilityDescriptionsWrapAtTwentyCharacters) {
    struct Case {
        const char* text;
        const char* wrapped;
        int lines;
    };
    // The limit itself still fits: the second row has exactly 20 characters and stays whole. In
    // the third, "abcd efgh ijkl mnop" is 19 characters and " qrst" would make 24, so the break
    // falls before "qrst". A single word of 21 characters is never cut: it gets a line of its own
    // with a break in front, so the result starts with an empty line, which is counted too and
    // gives 3.
    const Case cases[] = {
        {"+15% attack", "+15% attack", 1},
        {"exactly twenty chars", "exactly twenty chars", 1},
        {"abcd efgh ijkl mnop qrst", "abcd efgh ijkl mnop\nqrst", 2},
        {"one two three four five six seven eight nine", "one two three four\nfive six seven\neight nine", 3},
        {"a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7",
         "a b c d e f g h i j\nk l m n o p q r s t\nu v w x y z 0 1 2 3\n4 5 6 7", 4},
        {"averyveryverylongword x", "\naveryveryverylongword\nx", 3},
    };
    for (const Case& c : cases) {
        // Wrap reports its line count through this reference argument. Declaring it inside the
        // loop keeps the count of one row from reaching the next.
        int lines = 1;
        EXPECT_EQ(UIHeroesAbilitiesForm::Wrap(c.text, lines, 20), c.wrapped) << c.text;
        EXPECT_EQ(lines, c.lines) << c.text;
    }
    // The offset does not grow with the line count. Three lines take 20, while 2, 4 and 9 share 5
    // and a single line takes none, so neither a formula nor a clamp to the longest case could
    // replace the choice by count.
    const std::pair<int, float> offsets[] = {{1, 0.0f}, {2, 5.0f}, {3, 20.0f}, {4, 5.0f}, {9, 5.0f}};
    for (auto [lines, offset] : offsets) EXPECT_EQ(UIHeroesAbilitiesForm::BgOffset(lines), offset) << lines;
}

// A description takes the card's value; one with the {DEF} placeholder takes the defence for the
// chapter, as a whole number rounded half to even.
TEST(HeroScreenRules, CardDescriptionsTakeTheValueOrTheChaptersDefence) {
    EXPECT_EQ(UIHeroesAbilitiesForm::CardDescription("+{0}% attack", 15.0f, 1), "+15% attack");
    // Text without a placeholder comes back unchanged: the value 3 is ignored, and the number
    // already in the text is neither replaced nor reformatted.
    EXPECT_EQ(UIHeroesAbilitiesForm::CardDescription("Heals 2.5 times", 3.0f, 1), "Heals 2.5 times");
    for (int chapter : {1, 4, 8, 9, 12}) {
        const double defence = Varnel::NumericalValueUtility::UnitDefenseCompute(3.0f, chapter);
        // The expected number comes from the same defence function that the game uses, so this
        // test fixes the rounding and the substitution but not the formula. Half to even means
        // that 2.5 would give 2 and 3.5 would give 4.
        const auto whole = static_cast<long long>(std::nearbyint(defence));  // half to even by default
        EXPECT_EQ(UIHeroesAbilitiesForm::CardDescription("A shield of {DEF} armour", 3.0f, chapter),
                  "A shield of " + std::to_string(whole) + " armour")
            << chapter;
    }
}

// The AllHero column: entries that do not split in two or whose value is no integer are left out.
TEST(HeroScreenRules, MalformedAllHeroEntriesAreSkipped) {
    // Of the five entries, "DEF" has one part, "SPD_5_1" has three and "HP_x" has no integer
    // value. The bad HP entry does not block the good one after it, and the survivors keep their
    // order: ATK 10, then HP 10.
    auto bonuses = AllHeroesPageForm::ParseBonuses("ATK_10|DEF|HP_x|HP_10|SPD_5_1");
    ASSERT_EQ(bonuses.size(), 2u);
    EXPECT_EQ(bonuses[0].key, "ATK");
    EXPECT_EQ(bonuses[0].value, 10);
    EXPECT_EQ(bonuses[1].key, "HP");
    // Empty text gives an empty list, not one entry with an empty key.
    EXPECT_TRUE(AllHeroesPageForm::ParseBonuses("").empty());
}

namespace {

// Looks a node up by name from the root, so a test need not spell out where in the template it
// sits. Where the position matters, the tests check it separately with GetChild.
plat::Transform* Path(plat::GameObject* root, const std::string& name) {
    return root->transform()->FindDeep(name);
}
// Accepts null and answers false, so a missing cell fails the expectation instead of crashing the
// test.
bool HasToggle(plat::Transform* t) {
    return t && t->gameObject()->GetComponent<plat::Toggle>();
}
// The paths are relative to the cell and may go several levels down, as in
// "BuyHeroInfo/PriceInfo/PriceText". Every missing path is reported, with the label telling which
// cell it belongs to. The ASSERT for a null cell leaves only this helper; the calling test goes
// on.
void ExpectChildren(plat::Transform* cell, const std::vector<const char*>& paths, const std::string& where) {
    ASSERT_NE(cell, nullptr) << where;
    for (const char* p : paths) EXPECT_NE(cell->Find(p), nullptr) << where << ": " << p;
}

// The world is one shared instance, so it is emptied before a test as well as after it. Pointers
// returned by Load are for use within the test that asked for them.
struct Templates : ::testing::Test {
    void SetUp() override {
        plat::AssetSource::SetContentRoot(VARNEL_CONTENT_DIR);
        plat::World::Instance().Reset();
    }
    void TearDown() override { plat::World::Instance().Reset(); }
    static plat::GameObject* Load(const std::string& form) {
        return plat::TemplateReader::Instantiate("Assets/GameMain/UI/UIForms/" + form + ".prefab");
    }
};

}  // namespace

// The hero cells in hero id order (hero 1 unlocked first), each a toggle of one group with the children the
// roster looks up, so a renamed child fails here and not on the player's screen.
TEST_F(Templates, RosterCellsAreInHeroOrderWithTheirChildren) {
    plat::GameObject* root = Load("UIHeroesForm");
    ASSERT_NE(root, nullptr);
    plat::Transform* unlocked = Path(root, "UnlockHeroArea");
    plat::Transform* locked = Path(root, "LockedHeroArea");
    ASSERT_EQ(unlocked->childCount(), 1);
    ASSERT_EQ(locked->childCount(), 4);
    // Joining the two areas gives one list in which index i stands for hero i + 1: hero 1 from the
    // unlocked area, then heroes 2 to 5 from the locked one. The counts are asserted first because
    // the GetChild calls depend on them.
    std::vector<plat::Transform*> cells{unlocked->GetChild(0)};
    for (int i = 0; i < 4; ++i) cells.push_back(locked->GetChild(i));
    plat::ToggleGroup* group = nullptr;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string where = "hero cell " + std::to_string(i + 1);
        EXPECT_EQ(cells[i]->name(), "HeroCell" + std::to_string(i + 1));
        auto* toggle = cells[i]->gameObject()->GetComponent<plat::Toggle>();
        ASSERT_NE(toggle, nullptr) << where;
        EXPECT_FALSE(toggle->isOn()) << where;
        // The first cell's group is the reference for the others. The null check in the next
        // expectation matters: five cells with no group at all would otherwise compare equal and
        // pass.
        if (i == 0) group = toggle->group();
        EXPECT_TRUE(group && toggle->group() == group) << where << " shares the one group";
        ExpectChildren(
            cells[i],
            {"Mask", "Equip", "LevelText", "IconParent/HeroIcon", "UpgradeIcon", "UnlockingText",
             "BuyHeroInfo/PriceInfo/PriceText", "HeroCardBar/BarBg/CardNumText", "HeroCardBar/BarBg/BarFill",
             "HeroCardBar/UnlockBarBg/CardNumText", "HeroCardBar/UnlockBarBg/BarFill"},
            where);
    }
    ExpectChildren(Path(root, "UpgradeBtn"), {"MaxLevelText", "UpgradeNeedInfo", "RedPoint"},
                   "upgrade button");
    ExpectChildren(Path(root, "HeroWeaponToggle"), {"WeaponNameText", "DescPopup/Bg/DescText"},
                   "weapon toggle");
    for (const char* name : {"HeroSpine", "UpgradeSpine", "HeroCountTitleText", "TitleText", "AbilitiesText",
                             "SkillsText", "SelectText", "UpgradeText", "TryText", "BuyText", "HeroCount"})
        EXPECT_NE(Path(root, name), nullptr) << name;
}

// The five page cells in page order, the talent and skill pages' entry cells as the first children of
// their second child, the ultimate page's toggle on its third child, and the cells' children.
TEST_F(Templates, SkillPagesHoldTheChildrenAndOrdersTheScreenRelies) {
    plat::GameObject* root = Load("UIHeroesSkillForm");
    ASSERT_NE(root, nullptr);
    plat::Transform* row = Path(root, "HeroSkills");
    ASSERT_EQ(row->childCount(), 5);
    // A cell's index in this row is the index of the page it opens, so the order of the children
    // is part of the contract.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(HasToggle(row->GetChild(i))) << i;
        ExpectChildren(row->GetChild(i),
                       {"LockedBg/SkillIcon", "LockedBg/AddIcon", "UnlockLevel", "LockIcon", "Bridge"},
                       "page cell " + std::to_string(i));
    }
    for (const char* page : {"TalentPage", "SkillPage"}) {
        plat::Transform* p = Path(root, page);
        ASSERT_GT(p->childCount(), 1) << page;
        // The entry cells are reached by position, so a node inserted before "Talents" would break
        // the page even with all names intact. The ASSERT above makes sure that a second child
        // exists.
        EXPECT_EQ(p->GetChild(1)->name(), "Talents") << page;
        EXPECT_TRUE(HasToggle(p->GetChild(1)->GetChild(0))) << page;
        ExpectChildren(p,
                       {"Tip/TipText", "TalentName/NameText", "TalentDesc", "UnlockBtn/PriceInfo/PriceText",
                        "UnlockBtn/EquipText"},
                       page);
        for (int i = 0; i < p->GetChild(1)->childCount(); ++i)
            ExpectChildren(p->GetChild(1)->GetChild(i), {"Bg/Icon", "Bg/Mask", "LockedIcon", "Bridge"}, page);
    }
    plat::Transform* perma = Path(root, "PermaCardPage");
    ExpectChildren(perma, {"Tip/TipText", "UnlockBtn/PriceInfo/PriceText", "TalentName/NameText", "Cards"},
                   "perma");
    for (int i = 0; i < perma->Find("Cards")->childCount(); ++i) {
        plat::Transform* cell = perma->Find("Cards")->GetChild(i);
        EXPECT_TRUE(HasToggle(cell));
        ExpectChildren(cell,
                       {"Bg/Icon", "Bg/CardDesc/DescText", "Bg/Mask", "LevelStars", "LockIcon", "Bridge"},
                       "perma");
        // A lower bound, so a template with spare stars still passes.
        EXPECT_GE(cell->Find("LevelStars")->childCount(), 3) << "as many stars as the highest MaxLevel";
    }
    plat::Transform* all = Path(root, "AllHeroesPage");
    ExpectChildren(
        all, {"Tip/TipText", "Talents", "TalentName/NameText", "TalentDesc", "UnlockBtn/PriceInfo/PriceText"},
        "all heroes");
    EXPECT_EQ(all->Find("Talents")->childCount(), 3);
    for (int i = 0; i < 3; ++i)
        ExpectChildren(all->Find("Talents")->GetChild(i), {"Bg/Mask", "LockedIcon", "Bridge"}, "bonus");
    plat::Transform* ultimate = Path(root, "UltimatePage");
    ASSERT_GT(ultimate->childCount(), 2);
    EXPECT_TRUE(HasToggle(ultimate->GetChild(2))) << "the host switches the third child's toggle on";
    ExpectChildren(ultimate,
                   {"Card/Bg/Icon", "Card/Bg/CardDescText", "Card/Bg/Mask", "Card/LockedIcon",
                    "CardName/NameText", "TipText", "UnlockBtn/PriceInfo/PriceText", "BaseAttrs"},
                   "ultimate");
    for (int i = 0; i < ultimate->Find("BaseAttrs")->childCount(); ++i)
        ExpectChildren(ultimate->Find("BaseAttrs")->GetChild(i), {"Bg/Mask", "LockedIcon"}, "base attribute");
}

// The overview's pool: inactive toggle cells with their children, enough for the longest Card column.
TEST_F(Templates, AbilityPoolCellsAreInactiveTogglesWithTheirChildren) {
    plat::GameObject* root = Load("UIHeroesAbilitiesForm");
    ASSERT_NE(root, nullptr);
    plat::Transform* pool = Path(root, "AllCardCells");
    ASSERT_NE(pool->gameObject()->GetComponent<plat::ToggleGroup>(), nullptr);
    // Also a lower bound: cells may be added to the pool freely, but taking it below 46 fails.
    EXPECT_GE(pool->childCount(), 46);
    for (int i = 0; i < pool->childCount(); ++i) {
        plat::Transform* cell = pool->GetChild(i);
        EXPECT_FALSE(cell->gameObject()->activeSelf());
        EXPECT_TRUE(HasToggle(cell));
        ExpectChildren(cell, {"Bg", "Icon", "CardName", "DescPopup/Bg/DescText"}, "ability cell");
    }
    for (const char* name :
         {"CloseBtn", "CommonArea", "BallArea", "AdvanceArea", "UniqueArea", "Scroll View", "TitleText",
          "CommonTitleText", "BallTitleText", "AdvanceTitleText", "UniqueTitleText"})
        EXPECT_NE(Path(root, name), nullptr) << name;
}

// The cost colours are settings of the roster and of the talent and skill pages: the shipped templates
// give the white and red of an affordable and an unaffordable price, and a template may give others.
TEST_F(Templates, CostColoursAreTemplateSettings) {
    const plat::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
    plat::GameObject* roster = Load("UIHeroesForm");
    ASSERT_NE(roster, nullptr);
    auto* form = roster->GetComponent<Varnel::UIHeroesForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->sufficientColor, white);
    EXPECT_EQ(form->insufficientColor, red);
    plat::GameObject* skills = Load("UIHeroesSkillForm");
    ASSERT_NE(skills, nullptr);
    for (const char* page : {"TalentPage", "SkillPage"}) {
        auto* talents = Path(skills, page)->gameObject()->GetComponent<Varnel::UITalentPageForm>();
        ASSERT_NE(talents, nullptr) << page;
        EXPECT_EQ(talents->sufficientColor, white) << page;
        EXPECT_EQ(talents->insufficientColor, red) << page;
    }
    // Only one of the two colours is set here, which shows that they are independent. "#ff8000"
    // has the bytes 255, 128 and 0, so it must read as 1, 128/255 and 0, with alpha 1 because none
    // is written; the colour left out keeps its default white.
    auto custom = std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({
        "name": "Roster", "rect": true,
        "components": [{"type": "RectTransform"},
                       {"type": "Varnel.UIHeroesForm", "insufficientColor": "#ff8000"}]})"));
    plat::GameObject* other = plat::TemplateReader::InstantiateJson(custom, "custom.prefab");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetComponent<Varnel::UIHeroesForm>()->insufficientColor,
              (plat::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(other->GetComponent<Varnel::UIHeroesForm>()->sufficientColor, white) << "the default stays";
}
