/*
 * Pins down numeric ids, text-id lookups and setting keys that data outside the code refers to by
 * value or by spelling. A change that renumbers an enum or alters how a key is built fails here.
 * The tests need no fixture, because they only compare constants and the results of static
 * functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Definition/EnumItem.h"
#include "GameMain/Scripts/Definition/EnumItemType.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"

namespace {

// The values the tables and the save file depend on, at the places where a slip is most likely.
TEST(Definition, IdsKeepTheValuesTheTablesUse) {
    // The values do not follow from the names, so they can't be derived by counting:
    // Card_Desc_3006 is 0, while its neighbours 3005 and 3007 are 409 and 410. Inserting or
    // reordering a member without an explicit value can shift the ones after it. The name in each
    // row only labels a failure.
    struct Case {
        const char* what;
        int actual, expected;
    } cases[] = {
        {"BGM0", static_cast<int>(Varnel::EnumSound::BGM0), 2001},
        {"Sound_Hit_MWaterGun", static_cast<int>(Varnel::EnumSound::Sound_Hit_MWaterGun), 2084},
        {"UIItemAreaStarAnim", static_cast<int>(Varnel::EnumItem::UIItemAreaStarAnim), 1018},
        {"UIItemCoinCost", static_cast<int>(Varnel::EnumItem::UIItemCoinCost), 1020},
        {"UIAwardForm", static_cast<int>(Varnel::EnumUIForm::UIAwardForm), 134},
        {"UIBattleLoadingForm", static_cast<int>(Varnel::EnumUIForm::UIBattleLoadingForm), 146},
        {"AddFenceMultiplter", static_cast<int>(Varnel::EnumEntity::AddFenceMultiplter), 300003},
        {"ballistic_enemy_10_ranged", static_cast<int>(Varnel::EnumEntity::ballistic_enemy_10_ranged),
         200022},
        {"Speed", static_cast<int>(Varnel::Data::EnumItemType::Speed), 29},
        {"Card_Desc_3006", static_cast<int>(Varnel::WordIDs::Card_Desc_3006), 0},
        {"Card_Desc_3005", static_cast<int>(Varnel::WordIDs::Card_Desc_3005), 409},
        {"Card_Desc_3007", static_cast<int>(Varnel::WordIDs::Card_Desc_3007), 410},
        {"UIAgreementForm_titleBg_title", static_cast<int>(Varnel::WordIDs::UIAgreementForm_titleBg_title),
         30},
        {"UIAgreementForm_Accept_AcceptText",
         static_cast<int>(Varnel::WordIDs::UIAgreementForm_Accept_AcceptText), 34},
        {"Spanish", static_cast<int>(Varnel::WordIDs::Spanish), 647},
    };
    // A non-fatal check lets the loop go on, so one run lists each id that moved.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Definition, WordIdsAreFoundByTheMemberNameADataCellHolds) {
    // Starts at 0, which is itself a valid id, so the expected 1 can only come from the parse.
    Varnel::WordIDs id{};
    ASSERT_TRUE(Varnel::TryParseWordIDs("Equip_Name_102", id));
    EXPECT_EQ(static_cast<int>(id), 1);
    EXPECT_STREQ(Varnel::WordIDsName(Varnel::WordIDs::Skill_Desc_606), "Skill_Desc_606");
    EXPECT_FALSE(Varnel::TryParseWordIDs("Equip_Name_999", id));
    EXPECT_FALSE(Varnel::TryParseWordIDs("equip_name_102", id)) << "names match exactly";
    // 540 lies below the id 647 checked above, yet has no member: the range has gaps. The name
    // lookup answers null for such a value, so its result must be tested before being used as a
    // string.
    EXPECT_EQ(Varnel::WordIDsName(static_cast<Varnel::WordIDs>(540)), nullptr)
        << "a value that names no text";
}

TEST(Definition, SoundGroupSettingKeysKeepTheSlashOfTheGroupName) {
    using S = Varnel::Constant::Setting;
    // The group name is placed unchanged between "Setting." and the suffix, so "SFX/UI" keeps its
    // slash. Altering this format would make volumes stored under the old keys unreachable.
    EXPECT_EQ(S::SoundGroupVolumeKey("SFX/UI"), "Setting.SFX/UIVolume");
    EXPECT_EQ(S::SoundGroupMutedKey("Music"), "Setting.MusicMuted");
    EXPECT_STREQ(S::Language, "Setting.Language");
}

}  // namespace
