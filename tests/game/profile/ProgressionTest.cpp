/*
 * Checks how a profile grows: heroes, cards, equipment, upgrade nodes, guides, workshop, unit
 * research and diver levels. Cases write straight into user() to build a state, call one or more
 * DataPlayer methods, then read back user(), the log, the analytics file or the save file. Where a
 * case needs other design rows it reloads a table, which replaces all rows of that table, so rows
 * still wanted are repeated. Limits are tested on both sides: the exact price and just below it,
 * the last slot and one past it.
 */
#include "ProfileFixtures.h"

#include "platform/core/Log.h"

namespace profile_test {
namespace {

// InitPlayerData runs twice, as on two starts of the game. It must fill in missing entries and
// leave existing ones alone, or a table update would wipe a player's progress.
TEST_F(ProfileTest, HeroDictionariesCoverEveryHeroRowAlsoOnesAddedLater) {
    player->InitPlayerData();
    EXPECT_EQ(user().unlockedHeroDic.Keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(user().unlockedHeroDic.At(1));
    EXPECT_FALSE(user().unlockedHeroDic.At(2));
    EXPECT_EQ(user().heroCardDic.At(3), 0);
    // Levels are filled for ids 1 to 10 even though the table has three heroes, while the card and
    // unlock dictionaries follow the table rows.
    EXPECT_EQ(user().heroLevelDic.Count(), 10u);
    EXPECT_EQ(user().heroLevelDic.Keys(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(user().heroLevelDic.At(id), 1);

    // A value that no default would produce, so the second run can be seen to keep it. The added
    // hero has id 12 because it lies outside 1 to 10: its level entry can come from the table row
    // alone.
    user().heroCardDic.Set(2, 44);
    // a hero added to the table after the first start
    data.Reload<DRCharactor, DataCharacter>({{{"Id", "1"}}, {{"Id", "2"}}, {{"Id", "3"}}, {{"Id", "12"}}});
    player->InitPlayerData();
    EXPECT_EQ(user().heroCardDic.At(2), 44);
    EXPECT_EQ(user().heroCardDic.At(12), 0);
    EXPECT_EQ(user().heroUnlockCardDic.At(12), 0);
    EXPECT_FALSE(user().unlockedHeroDic.At(12));
    EXPECT_EQ(user().heroLevelDic.At(12), 1);
}

TEST_F(ProfileTest, HeroUpgradeNeedsTokensCardsUnlockAndRoomToGrow) {
    player->InitPlayerData();
    struct Case {
        int hero, level, tokens, cards;
        bool unlocked;
        bool can;
    };
    // The price is the row of the hero's current level: level 1 asks 10 tokens and 5 cards, level
    // 2 asks 20 and 10. Level 5 does have a row, and 999 would cover it, so that refusal comes
    // from the level cap and not from a missing price.
    const Case cases[] = {
        {1, 1, 10, 5, true, true},                                     // exactly the price
        {1, 1, 9, 5, true, false},                                     // a token short
        {1, 1, 10, 4, true, false},                                    // a card short
        {2, 2, 99, 99, false, false},                                  // locked
        {2, 2, 20, 10, true, true},    {1, 5, 999, 999, true, false},  // at the maximum level
        {3, 7, 999, 999, true, false},                                 // no price row for this level
    };
    for (const auto& c : cases) {
        // All four inputs are set for each case, since the profile is shared by the loop and an
        // earlier case would otherwise leak into the next.
        user().heroLevelDic.Set(c.hero, c.level);
        user().heroTokenNum = c.tokens;
        user().heroCardDic.Set(c.hero, c.cards);
        user().unlockedHeroDic.Set(c.hero, c.unlocked);
        EXPECT_EQ(player->CanUpgradeHero(c.hero), c.can) << c.hero << " at " << c.level;
    }
    player->UnlockHero(3, HeroUnlockType::Diamond);
    EXPECT_TRUE(user().unlockedHeroDic.At(3));
    auto design = AnalyticsEvents("design");
    // Exactly one event: neither the setup nor the CanUpgradeHero calls above may write a design
    // event.
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["name"], "HeroUnlock:Hero_3:Diamond");
}

// Adds up four sources: 10 for each unlocked hero bonus, the stored equipment sum, the unlocked
// quality steps of worn equipment, and 25 on all three attributes for the current unit's ultimate
// card.
TEST_F(ProfileTest, BonusAttributesSumEveryShareInOrder) {
    user().allHeroesBonusesUnlockDic[1].Set(AllHeroAttrType::Attack, true);
    user().allHeroesBonusesUnlockDic[2].Set(AllHeroAttrType::Attack, true);
    user().allHeroesBonusesUnlockDic[2].Set(AllHeroAttrType::Defense, true);
    user().allHeroesBonusesUnlockDic[2].Set(AllHeroAttrType::Health, false);
    // The sum has to pass over an unknown kind without failing, although GetBaseAttrType throws
    // for one, as the last line of this case shows with 5.
    user().allHeroesBonusesUnlockDic[3].Set(static_cast<AllHeroAttrType>(9), true);  // from a damaged save
    user().currentUnitId = 1;
    user().ultimateCardUnlockDic.Set(2, 1);  // another hero's ultimate adds nothing
    user().equipBaseAttrBonusesDic.Set(BaseAttrType::HP, 7.5f);
    // Quality 4 unlocks the first three steps: attack 30 (the first amount counts), attribute 4 (no bonus
    // kind), defense without an amount; the fourth stays locked.
    auto worn = std::make_shared<Equipment>(101, 1, 1, EquipQuality::Purple, true);
    data.Reload<DREquip, DataEquip>({
        {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}, {"QualityAttri", "1:30_5|4:4|2:|1:99"}},
        {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
    });
    // Put into the list directly, with no call to refresh the stored equipment sum. The worn
    // weapon's base attack is therefore not in the totals; its quality steps are, as they are
    // worked out during the call.
    user().equipmentList.push_back(worn);
    // Same design but not worn: were it counted, its own first step would push attack above 50.
    user().equipmentList.push_back(std::make_shared<Equipment>(101, 1, 1, EquipQuality::Blue, false));

    auto total = player->CalculateTotalBonusAttributes();
    // The order of keys is part of the check. An attribute appears once something adds to it, and
    // the locked Health bonus adds nothing: HP is here because of the stored 7.5.
    EXPECT_EQ(total.Keys(),
              (std::vector<BaseAttrType>{BaseAttrType::ATK, BaseAttrType::DEF, BaseAttrType::HP}));
    // Two unlocked attack bonuses give 2 x 10 = 20, and the weapon's first step gives 30. The 5 in
    // "30_5" and the locked "1:99" stay out.
    EXPECT_EQ(total.At(BaseAttrType::ATK), 20.0f + 30.0f);
    EXPECT_EQ(total.At(BaseAttrType::DEF), 10.0f);
    EXPECT_EQ(total.At(BaseAttrType::HP), 7.5f);

    user().ultimateCardUnlockDic.Set(1, 0);  // an entry of 0 is no ultimate card
    EXPECT_EQ(player->CalculateTotalBonusAttributes().At(BaseAttrType::ATK), 50.0f);
    // The ultimate card now counts: attack goes from 50 to 75, health from 7.5 to 32.5, and
    // defense from 10 to 35, which the ring check below builds on.
    user().ultimateCardUnlockDic.Set(1, 1);
    total = player->CalculateTotalBonusAttributes();
    EXPECT_EQ(total.At(BaseAttrType::ATK), 75.0f);
    EXPECT_EQ(total.At(BaseAttrType::HP), 32.5f);
    // A worn ring whose first quality step is defence 6 adds to DEF.
    data.Reload<DREquip, DataEquip>({
        {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}, {"QualityAttri", "1:30_5|4:4|2:|1:99"}},
        {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}, {"QualityAttri", "2:6|3:4"}},
    });
    // Green is quality 2 and opens one step, as quality 4 opened three: 10 from the hero bonus, 25
    // from the ultimate card and 6 from the ring make 41.
    user().equipmentList.push_back(std::make_shared<Equipment>(102, 1, 1, EquipQuality::Green, true));
    EXPECT_EQ(player->CalculateTotalBonusAttributes().At(BaseAttrType::DEF), 10.0f + 25.0f + 6.0f);
    EXPECT_THROW(DataPlayer::GetBaseAttrType(static_cast<AllHeroAttrType>(5)), std::out_of_range);
}

// Follows two cards from discovery through copies and upgrades into the slots. A collected entry
// is a tuple of a not-yet-unlocked flag, the level and the number of copies.
TEST_F(ProfileTest, CardCollectionAndSlots) {
    // The level rows go in before the card reload, which is what brings both tables into the
    // DataCard module.
    data.Table<DRCardLevel>({{{"Id", "2"}, {"CardNum", "2"}}, {{"Id", "3"}, {"CardNum", "4"}}});
    data.Reload<DRCard, DataCard>({
        {{"Id", "1001"}, {"MaxLevel", "3"}, {"CalcuType", "1"}},
        {{"Id", "1002"}, {"MaxLevel", "2"}, {"CalcuType", "2"}},
    });
    player->CheckIsHaveNewCardSkill();
    EXPECT_EQ(user().CollectedCardSkills.At(1001), (std::tuple<bool, int, int>{true, 1, 0}));
    EXPECT_TRUE(player->UnlockCardSkill(1001));
    // False means the card was already unlocked, not that nothing happened: the copy still counts,
    // so {true, 1, 0} becomes {false, 1, 2} after the two calls.
    EXPECT_FALSE(player->UnlockCardSkill(1001));
    EXPECT_EQ(user().CollectedCardSkills.At(1001), (std::tuple<bool, int, int>{false, 1, 2}));
    // The entry for the detail view is made when a card is unlocked, so 1002, which is merely
    // known, has none.
    EXPECT_EQ(user().hasLookedCardDetail.Count(), 1u);
    EXPECT_FALSE(user().hasLookedCardDetail.At(1001)) << "not looked at yet";
    {
        // Captured in its own block to keep this expected error apart from the later checks. The
        // message says "wrong card data" and names the id.
        plat::LogCapture unknown;
        EXPECT_FALSE(player->UnlockCardSkill(4242));
        EXPECT_TRUE(unknown.Contains(plat::LogLevel::Error, "错误的卡片数据 4242"));
    }
    EXPECT_EQ(player->UnlockCardSkillNum(), 1);
    EXPECT_TRUE(player->IsHaveCanUpgradeCardSkill());         // 2 copies reach level 2's need of 2
    // Find gives a pointer to the stored tuple, so this writes the level into the profile itself.
    std::get<1>(*user().CollectedCardSkills.Find(1001)) = 3;  // at its maximum level
    EXPECT_FALSE(player->IsHaveCanUpgradeCardSkill());

    data.Reload<DRCard, DataCard>({
        {{"Id", "1001"}, {"MaxLevel", "3"}, {"CalcuType", "1"}},
        {{"Id", "1002"}, {"MaxLevel", "2"}, {"CalcuType", "2"}},
        {{"Id", "1003"}, {"MaxLevel", "1"}, {"CalcuType", "0"}},  // an update adds a card
    });
    // Looking for new cards again adds 1003 and leaves the two copies of 1001 as they were.
    player->CheckIsHaveNewCardSkill();
    EXPECT_EQ(std::get<2>(user().CollectedCardSkills.At(1001)), 2);
    EXPECT_TRUE(user().CollectedCardSkills.ContainsKey(1003));

    EXPECT_TRUE(player->CheckCardSkillEquipped(EnumCard::None));  // kept: empty slots hold None
    // Stays open to the end of the case, so it catches the slot errors of both EquipCardSkill and
    // UnlockSkillSlot.
    plat::LogCapture log;
    player->EquipCardSkill(static_cast<EnumCard>(1001));
    // The profile starts with two slots, of which one is usable. 1001 takes it, so this call finds
    // none free, logs that the skill slots are full and changes nothing.
    player->EquipCardSkill(static_cast<EnumCard>(1002));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "技能槽已满"));
    EXPECT_EQ(player->EquippedCardSkillNum(), 1);
    ASSERT_NE(player->GetSkillDataInSlot(0), nullptr);
    EXPECT_EQ(player->GetSkillDataInSlot(0)->Id(), 1001);
    // A locked slot and an index past the end both give null, so callers cannot tell them apart by
    // the result.
    EXPECT_EQ(player->GetSkillDataInSlot(1), nullptr);
    EXPECT_EQ(player->GetSkillDataInSlot(7), nullptr);
    EXPECT_EQ(player->GetAllCardSkillEffect().Count(), 1u);
    player->UnlockSkillSlot(1);
    player->UnlockSkillSlot(99);  // no such slot: nothing
    player->UnlockSkillSlot(2);   // one past the last slot
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "No card-skill slot 2"));
    // The failed calls must not have grown the list.
    EXPECT_EQ(user().cardSkillSlots.size(), 2u);
    player->EquipCardSkill(static_cast<EnumCard>(1002));
    EXPECT_EQ(player->EquippedCardSkillNum(), 2);
    player->RemoveCardSkill(static_cast<EnumCard>(1001));
    // Taking a card out leaves the slot Free and not Lock: an unlocked slot stays unlocked.
    EXPECT_EQ(user().cardSkillSlots[0], CardSkillSlot(SkillSlotState::Free, EnumCard::None));
}

// 1002 is a valid row of the card table, so the lookup has to go by what the profile has
// collected. The bad slot is skipped and logged, and the good slot still gives its effect.
TEST_F(ProfileTest, ASlotNamingACardNotCollectedGivesNoEffectAndIsLogged) {
    data.Reload<DRCard, DataCard>({
        {{"Id", "1001"}, {"MaxLevel", "3"}, {"CalcuType", "1"}},
        {{"Id", "1002"}, {"MaxLevel", "2"}, {"CalcuType", "2"}},
    });
    user().CollectedCardSkills.Clear();
    user().CollectedCardSkills.Set(1001, {false, 1, 0});
    // a damaged save: the second slot holds a card the profile never collected
    user().cardSkillSlots = {CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1001)),
                             CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1002))};
    plat::LogCapture log;
    auto effects = player->GetAllCardSkillEffect();
    EXPECT_EQ(effects.Keys(), (std::vector<EnumCard>{static_cast<EnumCard>(1001)}));
    EXPECT_EQ(effects.At(static_cast<EnumCard>(1001)), (std::tuple<float, int>{0.0f, 1}));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "错误的卡片数据 1002"));
    EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "错误的卡片数据 1001"));
}

// Covers the lower end of the index range. 0 must be accepted, -1 refused with an error, and a
// slot in use must keep its card, since freeing it would unequip the card.
TEST_F(ProfileTest, UnlockingASlotFreesALockedSlotFromTheFirstOnAndKeepsAnEquippedOne) {
    user().cardSkillSlots = {CardSkillSlot(SkillSlotState::Lock, EnumCard::None),
                             CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1001))};
    plat::LogCapture log;
    player->UnlockSkillSlot(0);
    player->UnlockSkillSlot(1);
    player->UnlockSkillSlot(-1);
    EXPECT_EQ(
        user().cardSkillSlots,
        (std::vector<CardSkillSlot>{CardSkillSlot(SkillSlotState::Free, EnumCard::None),
                                    CardSkillSlot(SkillSlotState::Equipped, static_cast<EnumCard>(1001))}));
    // Guards against a range test that starts at 1 and would refuse the first slot.
    EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "No card-skill slot 0"));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "No card-skill slot -1"));
}

TEST_F(ProfileTest, TheModuleMapsUnlocksToGuidesTalliesUnitsAndSetsTheVolumes) {
    EXPECT_EQ(player->TypeMapping, (Dic<FunctionUnlockType, UserGuideType>{
                                       {FunctionUnlockType::Gear, UserGuideType::GearUnlock},
                                       {FunctionUnlockType::Hero, UserGuideType::HeroesUnlock},
                                       {FunctionUnlockType::Shop, UserGuideType::ShopUnlock},
                                       {FunctionUnlockType::Upgrade, UserGuideType::UpgradeUnlock},
                                   }));
    player->InitLevelOurUnitNumDataDic();
    std::vector<std::pair<int, std::string>> tallies;
    for (const auto& [unit, tally] : player->LevelOurUnitNumDataDic)
        tallies.emplace_back(tally->unitId, tally->unit_name);
    // Id 2 has no tally, so code that looks up a unit here must allow for a missing entry. The
    // list is compared in iteration order.
    EXPECT_EQ(tallies, (std::vector<std::pair<int, std::string>>{
                           {1, "Warrior"}, {3, "Blade"}, {4, "Cannon"}, {5, "Healer"}}));

    user().musicVolume = 0.25f;
    user().soundVolume = 0.5f;
    player->SetGameVolume();
    // soundVolume goes to two groups, "SFX" and "SFX/UI", each set by its own call. Comparing the
    // whole map also fails the case if another group is touched.
    EXPECT_EQ(services->volumes,
              (std::map<std::string, float>{{"Music", 0.25f}, {"SFX", 0.5f}, {"SFX/UI", 0.5f}}));
}

// SetUp loads an empty card table, so the collection has nothing from it until Load runs on the
// new rows. The other card cases call CheckIsHaveNewCardSkill or fill the collection themselves.
TEST_F(ProfileTest, LoadingTheModuleCollectsTheCardsOfTheTable) {
    data.Reload<DRCard, DataCard>({{{"Id", "1001"}, {"MaxLevel", "3"}}});
    player->Load();
    EXPECT_EQ(user().CollectedCardSkills, (Dic<int, std::tuple<bool, int, int>>{{1001, {true, 1, 0}}}));
}

// The two items are equal in all that was passed in and differ in instanceId alone. Methods taking
// an Equipment use that id to find the owned object and change that one, not the argument.
TEST_F(ProfileTest, EquipmentIsFoundByIdentityAndChangedInPlace) {
    auto a = std::make_shared<Equipment>(101, 2, 1, EquipQuality::White, false);
    auto b = std::make_shared<Equipment>(101, 2, 1, EquipQuality::White, false);
    EXPECT_NE(a->instanceId, b->instanceId);
    player->AddEquipment(a);
    player->AddEquipment(b);

    // Copying keeps the instanceId, so the copy still stands for b.
    Equipment copyOfB = *b;  // a screen's copy
    copyOfB.level = 1;       // out of date
    // The second argument is a number of levels to add: the owned level 2 plus 3 gives 5, while
    // starting from the copy's 1 would give 4.
    player->UpgradeEquipLevel(copyOfB, 3);
    EXPECT_EQ(b->level, 5);  // from the owned item's level, not the copy's
    EXPECT_EQ(a->level, 2);
    auto design = AnalyticsEvents("design");
    ASSERT_EQ(design.size(), 1u);
    EXPECT_EQ(design[0]["name"], "UpgradeEquip:Equip_101:EquipLv_5:EquipQuality_1");

    player->ResetEquipLevel(*b);
    // A reset goes to level 0, not 1.
    EXPECT_EQ(b->level, 0);
    EXPECT_EQ(a->level, 2);
    player->AddSlotEquip(*a);
    EXPECT_TRUE(player->IsEquipEquipped(*a));
    EXPECT_FALSE(player->IsEquipEquipped(*b));
    // Built anew, so it has its own instanceId although its values match a. The call must neither
    // equip it nor add it to the list, which still holds two items of design 101.
    Equipment stranger(101, 2, 1, EquipQuality::White, false);
    player->AddSlotEquip(stranger);  // owns nothing of that identity
    EXPECT_FALSE(player->IsEquipEquipped(stranger));
    EXPECT_EQ(player->GetEquipmentById(101).size(), 2u);
    EXPECT_TRUE(player->GetEquipmentByIdAndQuality(101, EquipQuality::Green).empty());
}

// Three items of the same design and quality form a merge group. The two greens are too few, and
// the worn white still counts as a candidate.
TEST_F(ProfileTest, MergeCandidatesAndMergingAWornItemAway) {
    std::vector<std::shared_ptr<Equipment>> whites;
    for (int i = 0; i < 3; ++i)
        whites.push_back(std::make_shared<Equipment>(101, 1, 1, EquipQuality::White, i == 1));
    auto green1 = std::make_shared<Equipment>(101, 1, 1, EquipQuality::Green, false);
    auto green2 = std::make_shared<Equipment>(101, 1, 1, EquipQuality::Green, false);
    // The two qualities are added in turn, so grouping cannot rely on like items lying side by
    // side. The group must keep the order of the list.
    player->AddEquipment(whites[0]);
    player->AddEquipment(green1);
    player->AddEquipment(whites[1]);
    player->AddEquipment(green2);
    player->AddEquipment(whites[2]);
    auto groups = player->GetAllSynthesisableEquipments();
    ASSERT_EQ(groups.Count(), 1u);
    EXPECT_EQ(groups.At({101, EquipQuality::White}), whites);

    player->RefreshEquipBaseAttrBonus();
    EXPECT_EQ(user().equipBaseAttrBonusesDic.At(BaseAttrType::ATK), 10.0f);  // 100/100 x 10 x 1
    // RemoveEquipment takes a plain pointer. The whites vector still shares ownership, so the
    // items outlive their removal and can be passed in again and read below.
    for (auto& item : whites) player->RemoveEquipment(item.get());
    EXPECT_EQ(player->GetEquipmentCount(), 2);
    EXPECT_EQ(user().equipBaseAttrBonusesDic.At(BaseAttrType::ATK), 0.0f);  // the worn one left the bonus
    player->RemoveEquipment(whites[0].get());                               // no longer owned: nothing
    EXPECT_EQ(player->GetEquipmentCount(), 2);
    EXPECT_FALSE(whites[1]->isEquipped) << "the worn item is taken off as it goes";
    // The refresh saved the new sum; taking an unworn item away changes the list only, and saves nothing.
    auto saved = MakePlayer();
    saved->LoadData();
    EXPECT_EQ(saved->userData->equipBaseAttrBonusesDic.At(BaseAttrType::ATK), 0.0f);
    // With the old save gone, a file at this path afterwards could only mean that the removal
    // saved.
    std::filesystem::remove(player->SavePath());
    player->RemoveEquipment(green1.get());
    EXPECT_EQ(player->GetEquipmentCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(player->SavePath()));
}

// Goes through the upgrade price, the rounding of base percents, and which setters write the save
// file.
TEST_F(ProfileTest, EquipmentUpgradeTestAndBaseAttributePercents) {
    Equipment weapon(101, 1, 1, EquipQuality::White, true);
    player->InitBluePrintDic();
    EXPECT_EQ(user().bluePrintDic.Keys(),
              (std::vector<BluePrintType>{BluePrintType::Armor, BluePrintType::Weapon, BluePrintType::Gloves,
                                          BluePrintType::Helmet, BluePrintType::Ring, BluePrintType::Shoes}));
    EXPECT_EQ(user().bluePrintDic.Values(), std::vector<float>(6, 0.0f));
    // Level 1 costs 100 coins and 2 blueprints of the item's own part. The checks below drop one
    // of the two at a time while the other is enough, so each must be able to refuse alone.
    user().bluePrintDic.Set(BluePrintType::Weapon, 2);
    player->InitBluePrintDic();  // a filled dictionary keeps its counts
    EXPECT_EQ(user().bluePrintDic.At(BluePrintType::Weapon), 2.0f);
    user().coinNum = BIorF(100);
    EXPECT_TRUE(player->CanUpgradeEquipment(weapon));  // exactly the price
    user().coinNum = BIorF(99.5f);
    EXPECT_FALSE(player->CanUpgradeEquipment(weapon));
    user().coinNum = BIorF(100);
    user().bluePrintDic.Set(BluePrintType::Weapon, 1);
    EXPECT_FALSE(player->CanUpgradeEquipment(weapon));
    weapon.level = 9;  // no price row
    EXPECT_FALSE(player->CanUpgradeEquipment(weapon));

    // percent = level multiple / 100 x base x quality multiple, halves to even
    data.Reload<DREquip, DataEquip>({
        {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}},
        {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
        {{"Id", "103"}, {"BasicAttri", "2_5"}},
    });
    // Level multiples are 100, 150 and 300 for levels 1, 2 and 5, over 100. The last case is 3 x 5
    // x 1 = 15, with nothing to round.
    const std::tuple<int, EquipQuality, float> cases[] = {
        {2, EquipQuality::Green, 11.0f},  // 1.5 x 5 x 1.5 = 11.25
        {1, EquipQuality::Green, 8.0f},   // 7.5 -> 8
        {5, EquipQuality::White, 15.0f},
    };
    for (auto [level, quality, percent] : cases) {
        Equipment e(103, level, 1, quality, true);
        EXPECT_EQ(player->GetEquipBaseAttrPercent(e), percent) << level;
    }
    data.Reload<DREquip, DataEquip>({
        {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}},
        {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
        {{"Id", "103"}, {"BasicAttri", "2_5"}},
        {{"Id", "104"}, {"BasicAttri", "2_2.5"}},
    });
    // 7.5 going to 8 fits both ways of rounding a half; 2.5 going to 2 is what tells
    // halves-to-even from halves-up.
    EXPECT_EQ(player->GetEquipBaseAttrPercent(Equipment(104, 1, 1, EquipQuality::White, true)),
              2.0f);  // 2.5 -> 2

    user().equipBaseAttrBonusesDic.Set(BaseAttrType::ATK, 10);
    // 10 - 15 would be -5, so the result is held at 0. This call also writes the save file checked
    // below.
    player->AddHeroBaseAttrValue(BaseAttrType::ATK, -15);
    EXPECT_EQ(player->GetHeroBaseAttrValue(BaseAttrType::ATK), 0.0f);
    EXPECT_TRUE(std::filesystem::exists(player->SavePath()));
    player->SetHeroBaseAttrValue(BaseAttrType::DEF, 7.5f);        // stored and saved
    player->SetHeroFinalBaseAttrValue(BaseAttrType::HP, 300.0f);  // in memory only
    EXPECT_EQ(user().heroFinalBaseAttrDic.At(BaseAttrType::HP), 300.0f);
    // A second module loads the file, so these checks see what was stored and not what the first
    // player holds in memory.
    auto saved = MakePlayer();
    saved->LoadData();
    EXPECT_EQ(saved->userData->equipBaseAttrBonusesDic.At(BaseAttrType::DEF), 7.5f);
    EXPECT_FALSE(saved->userData->heroFinalBaseAttrDic.ContainsKey(BaseAttrType::HP));
}

// A rate string is a list of id_weight pieces parted by "|". The draw goes by weight, and 0 is the
// answer when no piece can be drawn.
TEST_F(ProfileTest, RateDrawsSkipBadPiecesAndZeroWeights) {
    plat::LogCapture log;
    EXPECT_EQ(player->RandomRateId("3_0|bad|4_-1"), 0);
    // Two errors, for "bad" and for the negative weight; a weight of 0 is allowed and not logged.
    // The message quotes the whole string, not the faulty piece.
    EXPECT_EQ(log.Count("xx : 3_0|bad|4_-1"), 2);
    // The zero weights stand first and last, where a draw that is off by one at either end would
    // pick them. Repeating it makes such a slip show.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(player->RandomRateId("3_0|4_3|5_0"), 4);
    // Weights 1 and 3: only those two ids come up, the second about three times as often.
    std::map<int, int> drawn;
    // About 50 and 150 draws are expected. The checks ask just for the order of the two counts, so
    // chance will hardly ever fail them.
    for (int i = 0; i < 200; ++i) ++drawn[player->RandomRateId("3_1|4_3")];
    EXPECT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn[3], 0);
    EXPECT_GT(drawn[4], drawn[3]);
    // Zero draws is an error and throws instead of giving an empty list.
    EXPECT_THROW(player->RandomChestsEquipReward(1, 0), plat::FrameworkException);
    data.Reload<DRChest, DataChest>({{{"Id", "1"}, {"NormalRate", "2_1"}}});
    auto draws = player->RandomChestsEquipReward(1, 3);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[2].equipId, 101);
    // "2_1" holds a single piece, so rarity 2 is certain in spite of the random draw.
    EXPECT_EQ(draws[2].rarityId, 2);
}

// Adds three upgrade nodes to the base fixture, whose upgrade table is empty. Nodes 1 and 2 are
// open from player level 1, node 3 from level 4.
class UpgradeTest : public ProfileTest {
protected:
    void SetUp() override {
        // Must come first: it creates the player and the loaded modules that the lines below
        // change.
        ProfileTest::SetUp();
        data.Reload<DRUpgrade, DataUpgrade>({
            {{"Id", "1"}, {"PlayerLv", "1"}, {"Cost", "100"}, {"AttriType", "ATK"}, {"AttriValue", "5"}},
            {{"Id", "2"}, {"PlayerLv", "1"}, {"Cost", "200"}, {"AttriType", "HP"}, {"AttriValue", "20"}},
            {{"Id", "3"}, {"PlayerLv", "4"}, {"Cost", "300"}, {"AttriType", "DEF"}, {"AttriValue", "7"}},
        });
        // The pair is unlocked, then form shown. The red point looks at the first flag.
        user().functionUnlockDic.Set(FunctionUnlockType::Upgrade, {true, false});
    }
};

// The next node is the one after maxUnlockUpgradeId, here 1. A refusal must leave coins, that id
// and the totals untouched.
TEST_F(UpgradeTest, NodesAreBoughtInOrderAndOnlyWhenPaidFor) {
    user().coinNum = BIorF(150);
    EXPECT_FALSE(player->UpgradePlayerAttr(2));  // not the next node
    EXPECT_FALSE(player->UpgradePlayerAttr(9));  // no such node
    EXPECT_TRUE(player->UpgradePlayerAttr(1));
    // 150 - 100 = 50: the cost is taken off once, and the two refused calls before cost nothing.
    EXPECT_EQ(user().coinNum.f, 50.0f);
    EXPECT_EQ(user().maxUnlockUpgradeId, 1);
    EXPECT_EQ(user().upgradeBuffDic.At(EnumEffectType::Attack), 5);
    EXPECT_EQ(user().upgradeBuffDic.At(EnumEffectType::MaxHealth), 0);
    // The totals start from all three attributes at 0, in this order, whatever was bought.
    EXPECT_EQ(user().upgradeBuffDic.Keys(),
              (std::vector<EnumEffectType>{EnumEffectType::Attack, EnumEffectType::MaxHealth,
                                           EnumEffectType::Defense}));
    EXPECT_EQ(user().upgradeBuffDic.At(EnumEffectType::Defense), 0);
    EXPECT_FALSE(player->UpgradePlayerAttr(2));  // 50 coins do not pay 200
    EXPECT_EQ(user().coinNum.f, 50.0f);
    EXPECT_EQ(user().maxUnlockUpgradeId, 1);
    user().coinNum = BIorF(200);
    EXPECT_TRUE(player->UpgradePlayerAttr(2));  // exactly the cost
    EXPECT_EQ(user().coinNum.f, 0.0f);
    EXPECT_EQ(user().upgradeBuffDic.At(EnumEffectType::MaxHealth), 20);
    EXPECT_EQ(AnalyticsEvents("design").back()["name"], "Upgrade:Upgrade_2");
}

// The tab follows the chain's own rule: a dot as soon as the coins reach the cost.
TEST_F(UpgradeTest, UpgradeRedPointNeedsLevelAndCoinsThatReachTheCost) {
    struct Case {
        bool unlocked;
        int maxId, playerLevel;
        float coins;
        bool dot;
    };
    // The row looked at is maxId + 1. With 0 that is node 1 at 100 coins and level 1; with 2 it is
    // node 3 at 300 coins and level 4; with 3 there is no row.
    const Case cases[] = {
        {true, 0, 1, 100, true},                                // coins equal to the cost: a dot
        {true, 0, 1, 99.9f, false},                             // short of it by a fraction
        {true, 0, 1, 101, true},    {false, 0, 1, 101, false},  // locked
        {true, 2, 3, 1000, false},                              // level too low for node 3
        {true, 2, 4, 1000, true},   {true, 3, 9, 1e9f, false},  // every node bought: no row, no dot
    };
    for (const auto& c : cases) {
        user().functionUnlockDic.Set(FunctionUnlockType::Upgrade, {c.unlocked, false});
        user().maxUnlockUpgradeId = c.maxId;
        user().playerLevel = c.playerLevel;
        user().coinNum = BIorF(c.coins);
        EXPECT_EQ(player->CheckRedPoint(RedPointTypeEnum::MainFormUpgrade), c.dot)
            << c.maxId << " " << c.coins;
    }
}

TEST_F(ProfileTest, HeroAndGearRedPoints) {
    player->InitPlayerData();
    // Well above the 10 tokens and 5 cards that hero 1 needs at level 1, so the locked function is
    // the one thing holding the dot back.
    user().heroTokenNum = 100;
    user().heroCardDic.Set(1, 100);
    EXPECT_FALSE(player->CheckRedPoint(RedPointTypeEnum::MainFormHero));  // Hero locked
    user().functionUnlockDic.Set(FunctionUnlockType::Hero, {true, true});
    EXPECT_TRUE(player->CheckRedPoint(RedPointTypeEnum::MainFormHero));

    user().functionUnlockDic.Set(FunctionUnlockType::Gear, {true, true});
    // Coins and blueprints cover level 1's price of 100 and 2 many times over, which leaves
    // wearing the item as the deciding condition.
    user().coinNum = BIorF(1e6f);
    user().bluePrintDic.Set(BluePrintType::Weapon, 100);
    auto item = std::make_shared<Equipment>(101, 1, 1, EquipQuality::White, false);
    player->AddEquipment(item);
    EXPECT_FALSE(player->CheckRedPoint(RedPointTypeEnum::MainFormGear));  // nothing worn
    // The equipment list shares this object, so setting the flag here changes the owned item.
    item->isEquipped = true;
    EXPECT_TRUE(player->CheckRedPoint(RedPointTypeEnum::MainFormGear));
    plat::LogCapture log;
    // An unknown kind gives no dot and logs "wrong red point enum value" instead of throwing.
    EXPECT_FALSE(player->CheckRedPoint(static_cast<RedPointTypeEnum>(9)));
    EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "错误的红点枚举值"));
}

TEST_F(ProfileTest, GuideFlagsAndGuideLog) {
    // A step without an entry counts as not yet shown, so a new profile gets its guides without
    // any setup.
    EXPECT_TRUE(player->CheckGuideShouldBeShow(GuideStep::Battle));
    user().GuideInfo.Set(GuideStep::Battle, true);
    EXPECT_FALSE(player->CheckGuideShouldBeShow(GuideStep::Battle));
    player->FinishGuideStep(UserGuideType::ShopUnlock);
    EXPECT_TRUE(user().userGuideDic.At(UserGuideType::ShopUnlock));
    EXPECT_EQ(AnalyticsEvents("design").back()["name"], "UserGuide:Step_5");

    player->GuideLog(7, 3);
    // The log keeps the furthest step: 2 after 3 is ignored, so replaying an earlier step cannot
    // set a group back.
    player->GuideLog(7, 2);
    EXPECT_EQ(player->GetGuideLogId(7), 3);
    player->AddGuideGroupFinish(7);
    // Finishing twice must leave one entry in the list.
    player->AddGuideGroupFinish(7);
    EXPECT_EQ(player->GuideFinishGroup().size(), 1u);
    // A finished group is closed: 9 is higher than 3 and would be stored if the group were still
    // open.
    player->GuideLog(7, 9);
    EXPECT_EQ(player->GetGuideLogId(7), 3);
    // A group that was never logged reads as 0.
    EXPECT_EQ(player->GetGuideLogId(8), 0);

    player->SetFunctionUnlockFormShow(FunctionUnlockType::Gear);
    // The first flag is the unlock, the second that its form was shown.
    EXPECT_EQ(player->CheckFunctionUnlockedAndShow(FunctionUnlockType::Gear),
              (std::tuple<bool, bool>{true, true}));
}

// Takes three tracks through setup, growth and a second start, with reloaded rows for the workshop
// and research.
TEST_F(ProfileTest, WorkshopResearchAndDiverTracks) {
    // Put in first, so that the group reload below brings both workshop tables into DataWorkshop.
    data.Table<DRWorkshop>({
        {{"Id", "1"}, {"ValueBase", "2"}, {"ValueGrowthRate", "0.5"}, {"CalcuType", "1"}},
        {{"Id", "2"}, {"ValueBase", "1"}, {"ValueGrowthRate", "1"}, {"CalcuType", "2"}},
    });
    data.Reload<DRWorkshopGroup, DataWorkshop>({
        {{"Id", "10"}, {"NeedGroup", "-1"}, {"Cost", "0"}},
        {{"Id", "11"}, {"NeedGroup", "10"}, {"Cost", "0"}},
        {{"Id", "12"}, {"NeedGroup", "-1"}, {"Cost", "50"}},
    });
    data.Reload<DRResearch, DataLevel>({
        {{"Id", "101"}, {"UnitId", "1"}, {"Base", "3"}, {"GrowthRate", "2"}, {"CalcuType", "1"}},
        {{"Id", "102"}, {"UnitId", "1"}, {"Base", "1"}, {"GrowthRate", "1"}, {"CalcuType", "2"}},
        {{"Id", "301"}, {"UnitId", "3"}, {"Base", "5"}, {"GrowthRate", "1"}, {"CalcuType", "1"}},
    });
    player->InitWorkshop();
    player->InitUnitUpgrade();
    EXPECT_EQ(user().unitUpgradeDic.At(3), (Dic<int, bool>{{301, false}}));
    EXPECT_EQ(user().workshopGroups.Keys(), (std::vector<int>{10, 11, 12}));
    // A group opens at setup when it needs no other group (-1) and costs nothing. 11 waits for
    // group 10 even though that one is open, and 12 has a cost of 50.
    EXPECT_TRUE(user().workshopGroups.At(10));
    EXPECT_FALSE(user().workshopGroups.At(11));
    EXPECT_FALSE(user().workshopGroups.At(12));
    player->UpgradeWorkshop(2);
    player->UpgradeWorkshop(2);
    {
        plat::LogCapture log;
        player->UpgradeWorkshop(77);  // no such attribute: nothing
        EXPECT_TRUE(log.Contains(plat::LogLevel::Error, "No workshop attribute 77"));
    }
    // Both attributes have an entry from setup; the unknown 77 must not have added a third.
    EXPECT_EQ(user().workshopAttributeLevel.Count(), 2u);
    auto effects = player->GetAllWorkshopEffect();
    // Base 1 and growth 1 give 3.0 at level 2; the second part is the row's CalcuType.
    EXPECT_EQ(effects.At(2), (std::tuple<float, int>{3.0f, 2}));
    user().unitUpgradeDic.At(1).Set(102, true);
    user().unitLevelDic.Set(102, 3);
    // Run on a profile with progress: the levels and switches set above must survive, as both
    // calls come again on later starts.
    player->InitWorkshop();  // a second start changes nothing
    player->InitUnitUpgrade();
    EXPECT_EQ(user().workshopAttributeLevel.At(2), 2);
    EXPECT_TRUE(user().unitUpgradeDic.At(1).At(102));
    user().unitUpgradeDic.At(1).Set(101, true);  // on, but no level held: level 0 gives nothing
    auto bounds = player->GetUnitUpgradeAttrBounds();
    // Here the same base 1 and growth 1 give 3.0 at level 3, not at level 2 as in the workshop, so
    // the two formulas cannot be swapped.
    EXPECT_EQ(bounds.At(1).At(102), (std::tuple<float, int>{3.0f, 2}));
    // Level 0 yields 0.0 and not the base of 3, but the entry is still listed with its CalcuType.
    EXPECT_EQ(bounds.At(1).At(101), (std::tuple<float, int>{0.0f, 1}));
    EXPECT_EQ(player->GetUnitAttrBounds(101, 0), 0.0f);
    // Five steps are more than the three rows allow: the level must stop at 3, the last row.
    for (int i = 0; i < 5; ++i) player->AddDiverLevel();
    EXPECT_EQ(user().diverLevel, 3);
}

}  // namespace
}  // namespace profile_test
