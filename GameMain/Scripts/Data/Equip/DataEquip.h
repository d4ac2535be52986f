#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Equip/EquipData.h"
#include "GameMain/Scripts/Data/Equip/EquipEnums.h"
#include "GameMain/Scripts/Data/Equip/EquipSuitData.h"

namespace Varnel::Data {

// The equipment designs and suits, the icons of the parts and their blueprints, the parsed attribute cells
// of a design, and the queries over the equipment the player owns.
class DataEquip : public DataBase {
public:
    // One quality step: an attribute id and its amounts.
    struct QualityAttrData {
        int QualityPart = 0;
        std::vector<int> Values;
    };
    // Attribute to amounts.
    using AttrDic = plat::OrderedDictionary<EnumEquipQualityAttr, std::vector<int>>;

    std::shared_ptr<EquipData> GetEquipData(int id) const { return FindRecord(dicEquipData, id); }
    const RecordDic<EquipData>& GetAllEquipData() const { return dicEquipData; }
    std::shared_ptr<EquipSuitData> GetEquipSuitData(int id) const { return FindRecord(dicEquipSuitData, id); }
    void InitEquipLevelDic();
    std::vector<std::shared_ptr<Equipment>> GetSameSuitEquips(int suitId) const;
    std::vector<std::shared_ptr<Equipment>> GetAllSameSuitEquips(int suitId) const;
    std::vector<std::shared_ptr<Equipment>> GetSamePartEquips(const std::string& partName) const;
    static std::vector<std::shared_ptr<Equipment>> SortEquipsByLevel(
        const std::vector<std::shared_ptr<Equipment>>& equips);
    static std::vector<std::shared_ptr<Equipment>> SortEquipsByQuality(
        const std::vector<std::shared_ptr<Equipment>>& equips);
    // (type, value); (0, 0) for a malformed cell or an unknown design.
    std::pair<int, float> GetEquipBaseAttr(int equipId) const;
    std::pair<plat::OrderedDictionary<int, std::vector<int>>, std::vector<QualityAttrData>>
    GetEquipQualityAttr(int equipId) const;
    AttrDic GetEquipUnlockedQualityAttr(int equipId, int quality) const;
    AttrDic GetEquipUnlockedSuitAttr() const;
    std::vector<std::string> GetQualityDesc(int equipId) const;
    std::vector<int> GetEquipSuitEffectValue(int suitId) const;

    plat::OrderedDictionary<EquipType, std::string> equipIconDic;
    plat::OrderedDictionary<BluePrintType, std::string> designIconDic;

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DREquip> dREquip;
    DataTableRef<DREquipSuit> dREquipSuit;
    RecordDic<EquipData> dicEquipData;
    RecordDic<EquipSuitData> dicEquipSuitData;
    DataPlayer* dataPlayer = nullptr;
};

}  // namespace Varnel::Data
