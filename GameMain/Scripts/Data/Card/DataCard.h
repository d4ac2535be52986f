#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameMain/Scripts/Data/Card/CardData.h"
#include "GameMain/Scripts/Data/Card/CardEnums.h"
#include "GameMain/Scripts/Data/Card/CardLevelData.h"
#include "GameMain/Scripts/Data/DataBase.h"

namespace plat {
class Sprite;
}

namespace Varnel::Data {

// The card skills and card levels; a card's effect at a level and its level in the running battle, which
// lives in the profile.
class DataCard : public DataBase {
public:
    std::shared_ptr<CardData> GetCardData(int id) const { return FindRecord(dicCardData, id); }
    std::shared_ptr<CardLevelData> GetCardLevelData(int level) const {
        return FindRecord(dicCardLevelData, level);
    }
    const RecordDic<CardData>& GetAllCardData() const { return dicCardData; }
    int GetUltimateCardId(int heroId) const;
    float GetCardEffectValue(int cardSkillId, int cardLevel) const;
    // (current level, MaxLevel); (0, 0) for an unknown card.
    std::pair<int, int> GetCardLevel(int cardSkillId) const;
    float GetCardUpgradeCost(int cardSkillId) const;
    float UpgradeCardLevel(int cardSkillId);

    // The frame and level-banner sprites of a card view, from the atlas "Community" of the sprite cache
    // (null until the atlas has arrived), and their names.
    static const plat::Sprite* CardQualityBg(Quality quality);
    static const plat::Sprite* CardQualityLevelBg(Quality quality);
    static std::string CardQualityBgName(Quality quality);
    static std::string CardQualityLevelBgName(Quality quality);

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRCard> drCard;
    DataTableRef<DRCardLevel> drCardLevel;
    RecordDic<CardData> dicCardData;
    RecordDic<CardLevelData> dicCardLevelData;
    DataPlayer* dataPlayer = nullptr;
};

}  // namespace Varnel::Data
