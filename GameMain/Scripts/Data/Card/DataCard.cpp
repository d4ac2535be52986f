/*
 * Indexes the Card and CardLevel tables and answers questions about cards by joining them with the
 * player's profile. The tables give the limits, prices and effects, while the current level of a
 * card is read from and written to cardLevelDic in the profile. An unknown card id is logged and
 * answered with zeros.
 */
#include "GameMain/Scripts/Data/Card/DataCard.h"

#include <algorithm>

#include "GameMain/Scripts/Data/Player/UserData.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

plat::TypeRegistration<DataCard, ::Data> s_registration("Varnel.Data.DataCard");

void LogUnknownCard(int id) {
    plat::Console::LogError("错误的卡片ID{}", id);
}

}  // namespace

void DataCard::OnPreload() {
    LoadDataTable("Card");
    LoadDataTable("CardLevel");
}

void DataCard::OnLoad() {
    drCard = IndexTable<DRCard>(dicCardData, "Can not get data table Card");
    drCardLevel = IndexTable<DRCardLevel>(dicCardLevelData, "Can not get data table CardLevel");
    // Kept for the level methods, which reach the profile through it on each call.
    dataPlayer = PlayerModule();
}

void DataCard::OnUnload() {
    DestroyDataTable<DRCard>();
    DestroyDataTable<DRCardLevel>();
    drCard = nullptr;
    drCardLevel = nullptr;
    dicCardData.Clear();
    dicCardLevelData.Clear();
}

// Returns the first Legendary card of the hero, or 0 when there is none.
int DataCard::GetUltimateCardId(int heroId) const {
    for (const auto& [id, card] : dicCardData) {
        if (card->Chara() == heroId && card->Quality() == static_cast<int>(Quality::Legendary)) return id;
    }
    return 0;
}

float DataCard::GetCardEffectValue(int cardSkillId, int cardLevel) const {
    auto card = GetCardData(cardSkillId);
    if (!card) {
        LogUnknownCard(cardSkillId);
        return 0;
    }
    // The level is limited before use. With EffectValue 1.5 and MaxLevel 5, level 7 counts as 5
    // and gives 7.5, and level 0 counts as 1 and gives 1.5.
    int level = cardLevel > card->MaxLevel() ? card->MaxLevel() : std::max(cardLevel, 1);
    return card->EffectValue() * static_cast<float>(level);
}

std::pair<int, int> DataCard::GetCardLevel(int cardSkillId) const {
    auto card = GetCardData(cardSkillId);
    if (!card) {
        LogUnknownCard(cardSkillId);
        return {0, 0};
    }
    const UserData* profile = ProfileOf(dataPlayer);
    const int* level = profile ? profile->cardLevelDic.Find(cardSkillId) : nullptr;
    // A card without an entry, or a missing profile, reads as level 0.
    return {level ? *level : 0, card->MaxLevel()};
}

float DataCard::GetCardUpgradeCost(int cardSkillId) const {
    auto card = GetCardData(cardSkillId);
    if (!card) {
        LogUnknownCard(cardSkillId);
        return 0;
    }
    const UserData* profile = ProfileOf(dataPlayer);
    const int* level = profile ? profile->cardLevelDic.Find(cardSkillId) : nullptr;
    if (!level) return static_cast<float>(card->CostBasic());
    // With CostBasic 100 and CostAdd 50, a card at level 2 costs 200; one without an entry costs
    // the bare 100.
    return static_cast<float>(card->CostBasic() + card->CostAdd() * *level);
}

// Raises the level by one and returns the new level, not a price; nothing is charged here. With
// MaxLevel 3, repeated calls return 1, 2, 3 and then 3 again.
float DataCard::UpgradeCardLevel(int cardSkillId) {
    auto card = GetCardData(cardSkillId);
    if (!card) {
        LogUnknownCard(cardSkillId);
        return 0;
    }
    UserData* profile = ProfileOf(dataPlayer);
    if (!profile) return 0;
    auto& levels = profile->cardLevelDic;
    int* level = levels.Find(cardSkillId);
    const int maxLevel = card->MaxLevel();
    // A card with MaxLevel 0 can not be raised: the first call only enters it in the profile at
    // level 0, and later calls return the stored level.
    if (maxLevel == 0) {
        if (!level) {
            levels.Add(cardSkillId, 0);
            return 0;
        }
        return static_cast<float>(*level);
    }
    if (!level) {
        levels.Add(cardSkillId, 1);
        return 1;
    }
    if (*level >= maxLevel) return static_cast<float>(maxLevel);
    *level += 1;
    return static_cast<float>(*level);
}

std::string DataCard::CardQualityBgName(Quality quality) {
    switch (quality) {
        case Quality::Epic:
            return "ui_tcdk_5";
        case Quality::Rare:
            return "ui_tcdk_4";
        // Common and Legendary both end up here.
        default:
            return "ui_tcdk_2";
    }
}

std::string DataCard::CardQualityLevelBgName(Quality quality) {
    switch (quality) {
        case Quality::Epic:
            return "kpjm_dikuangbiaoti_shishi";
        case Quality::Rare:
            return "kpjm_dikuangbiaoti_xiyou";
        default:
            return "ui_dengji_diban";
    }
}

const plat::Sprite* DataCard::CardQualityBg(Quality quality) {
    return SpriteLoadManage::Sprite("Community", CardQualityBgName(quality));
}

const plat::Sprite* DataCard::CardQualityLevelBg(Quality quality) {
    return SpriteLoadManage::Sprite("Community", CardQualityLevelBgName(quality));
}

}  // namespace Varnel::Data
