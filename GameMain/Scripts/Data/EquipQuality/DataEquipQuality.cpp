#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataEquipQuality, ::Data> s_registration("Varnel.Data.DataEquipQuality");
}

void DataEquipQuality::OnPreload() {
    LoadDataTable("EquipQuality");
    LoadDataTable("EquipQualityAttr");
}

// The messages name the row classes; kept as the log readers know them.
void DataEquipQuality::OnLoad() {
    drEquipQuality = IndexTable<DREquipQuality>(dicEquipQualityData, "Can not get data table DREquipQuality");
    drEquipQualityAttr =
        IndexTable<DREquipQualityAttr>(dicEquipQualityAttrData, "Can not get data table DREquipQualityAttr");
}

void DataEquipQuality::OnUnload() {
    DestroyDataTable<DREquipQuality>();
    drEquipQuality = nullptr;
    dicEquipQualityData.Clear();
    // The attribute table is this module's too: left loaded, the next preload could not create it again.
    DestroyDataTable<DREquipQualityAttr>();
    drEquipQualityAttr = nullptr;
    dicEquipQualityAttrData.Clear();
}

}  // namespace Varnel::Data
