/*
 * Loads the Workshop and WorkshopGroup tables, indexes them by id and searches the groups by
 * category or by listed attribute. OnPreload requests the tables, OnLoad fills the dictionaries
 * and OnUnload releases both again. The link from effect types to workshop attributes is a fixed
 * map that needs no loaded table.
 */
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"

#include <algorithm>

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataWorkshop, ::Data> s_registration("Varnel.Data.DataWorkshop");
}

void DataWorkshop::OnPreload() {
    LoadDataTable("Workshop");
    LoadDataTable("WorkshopGroup");
}

void DataWorkshop::OnLoad() {
    drWorkshop = IndexTable<DRWorkshop>(dicWorkshopData, "Can not get data table workshop");
    drWorkshopGroup =
        IndexTable<DRWorkshopGroup>(dicWorkshopGroupData, "Can not get data table workshopGroup");
}

// References and dictionaries are emptied along with the tables, so later lookups find no records
// of the unloaded data.
void DataWorkshop::OnUnload() {
    DestroyDataTable<DRWorkshop>();
    DestroyDataTable<DRWorkshopGroup>();
    drWorkshop = nullptr;
    drWorkshopGroup = nullptr;
    dicWorkshopData.Clear();
    dicWorkshopGroupData.Clear();
}

std::shared_ptr<WorkshopGroupData> DataWorkshop::GetWorkshopGroupData(int category, int needGroupId) const {
    // Both conditions must hold for the same group; a match on the category alone is passed over.
    for (const auto& [id, group] : dicWorkshopGroupData) {
        if (group->WorkshopCategory() == category && group->NeedGroup() == needGroupId) return group;
    }
    return nullptr;
}

int DataWorkshop::GetWorkshopDataCategory(int id) const {
    for (const auto& [groupId, group] : dicWorkshopGroupData) {
        const auto& ids = group->WorkshopIds();
        // The attribute's own row is not consulted: its category follows from the WorkshopIds list
        // it appears in.
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return group->WorkshopCategory();
    }
    return 0;
}

const plat::OrderedDictionary<EnumEffectType, EnumWorkshop>& DataWorkshop::EffectType2Workshop() {
    // Built once, on the first call, and shared by all callers, which makes the returned reference
    // valid between calls.
    static const plat::OrderedDictionary<EnumEffectType, EnumWorkshop> map = {
        {EnumEffectType::Attack, EnumWorkshop::Power},
        {EnumEffectType::MaxHealth, EnumWorkshop::Health},
        {EnumEffectType::MoveSpeed, EnumWorkshop::MoveSpeed},
        {EnumEffectType::AttackSpeed, EnumWorkshop::AttackSpeed},
        {EnumEffectType::AttackRange, EnumWorkshop::AttackRange},
        {EnumEffectType::ProjectileSpeed, EnumWorkshop::ProjectileSpeed},
        {EnumEffectType::AreaDamageRadius, EnumWorkshop::AreaDamageRadius},
        {EnumEffectType::CriticalChance, EnumWorkshop::CriticalChance},
    };
    return map;
}

}  // namespace Varnel::Data
