/*
 * Joins each sound row with its group, play settings and asset row at load, so that a sound id
 * leads to all of them in one lookup. The group and settings indexes are filled as a side effect
 * of walking the sounds. DataAssetsPath must be loaded before this module.
 */
#include "GameMain/Scripts/Data/Framework/DataSound.h"

#include "GameMain/Scripts/Data/Framework/DataAssetsPath.h"
#include "platform/core/FrameworkException.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataSound, ::Data> s_registration("Varnel.Data.DataSound");
}

void DataSound::OnPreload() {
    LoadDataTable("Sound");
    LoadDataTable("SoundGroup");
    LoadDataTable("SoundPlayParam");
}

void DataSound::OnLoad() {
    // All three tables are fetched before any record is built, since each sound needs a row from
    // all of them.
    dtSound = RequireDataTable<DRSound>("Can not get data table Sound");
    dtSoundGroup = RequireDataTable<DRSoundGroup>("Can not get data table SoundGroup");
    dtSoundPlayParam = RequireDataTable<DRSoundPlayParam>("Can not get data table SoundPlayParam");
    // The three indexes are cleared together because sound records refer to group and settings
    // records, which should come from the same load.
    dicSoundData.Clear();
    dicSoundGroupData.Clear();
    dicSoundPlayParamData.Clear();

    auto* assets = RequireModule<DataAssetsPath>();
    for (const auto& row : Rows(dtSound)) {
        // Looks in the group index and the group table by the id in the sound row; the lambda only
        // turns a found row into a record.
        auto group = JoinRecord(dicSoundGroupData, dtSoundGroup, row->SoundGroupId(),
                                "Can not find SoundGroup id :", "Sound", row->Id(),
                                [](auto groupRow) { return std::make_shared<SoundGroupData>(groupRow); });
        auto playParam =
            JoinRecord(dicSoundPlayParamData, dtSoundPlayParam, row->SoundPlayParamId(),
                       "Can not find SoundPlayParam id :", "Sound", row->Id(),
                       [](auto paramRow) { return std::make_shared<SoundPlayParamData>(paramRow); });
        // An unknown asset id throws, so the sounds after this row are not loaded either.
        auto asset = assets->GetDRAssetsPathByAssetsId(row->AssetId(), "Sound", row->Id());
        dicSoundData.Add(row->Id(), std::make_shared<SoundData>(row, asset, group, playParam));
    }
}

void DataSound::OnUnload() {
    DestroyDataTable<DRSound>();
    DestroyDataTable<DRSoundGroup>();
    DestroyDataTable<DRSoundPlayParam>();
    dtSound = nullptr;
    dtSoundGroup = nullptr;
    dtSoundPlayParam = nullptr;
    dicSoundData.Clear();
    dicSoundGroupData.Clear();
    dicSoundPlayParamData.Clear();
}

std::shared_ptr<SoundGroupData> DataSound::GetSoundGroupDataBySoundId(int soundId) const {
    auto sound = FindRecord(dicSoundData, soundId);
    // An unknown sound id gives null instead of an exception.
    return sound ? sound->SoundGroupData() : nullptr;
}

std::shared_ptr<SoundPlayParamData> DataSound::GetSoundPlayParamDataBySoundId(int soundId) const {
    auto sound = FindRecord(dicSoundData, soundId);
    // Null here means that the sound id is unknown, as in the group lookup above.
    return sound ? sound->SoundPlayParam() : nullptr;
}

}  // namespace Varnel::Data
