/*
 * Offers sounds, sound groups and play settings from three indexes that are filled and cleared
 * together. Groups and settings can be reached through a sound id or by their own id.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Framework/SoundData.h"
#include "GameMain/Scripts/DataTable/DRSound.h"
#include "GameMain/Scripts/DataTable/DRSoundGroup.h"
#include "GameMain/Scripts/DataTable/DRSoundPlayParam.h"

namespace Varnel::Data {

// Sound id to asset path, sound group and play settings. Only the groups and play settings that some sound
// names get a record, in the order of their first use.
class DataSound : public DataBase {
public:
    std::shared_ptr<SoundData> GetSoundDataBySoundId(int soundId) const {
        return FindRecord(dicSoundData, soundId);
    }
    // Goes through the sound record, so the argument is a sound id; passing a group id would pick
    // an unrelated sound or none.
    std::shared_ptr<SoundGroupData> GetSoundGroupDataBySoundId(int soundId) const;
    std::shared_ptr<SoundPlayParamData> GetSoundPlayParamDataBySoundId(int soundId) const;
    // A group row that exists in the table but is named by no sound is not found here.
    std::shared_ptr<SoundGroupData> GetSoundGroupDataById(int id) const {
        return FindRecord(dicSoundGroupData, id);
    }
    std::shared_ptr<SoundPlayParamData> GetSoundPlayParamDataById(int id) const {
        return FindRecord(dicSoundPlayParamData, id);
    }
    std::vector<std::shared_ptr<SoundData>> GetAllSoundData() const { return dicSoundData.Values(); }
    // Lists the groups in use, which can be fewer than the rows of the SoundGroup table.
    std::vector<std::shared_ptr<SoundGroupData>> GetAllSoundGroupData() const {
        return dicSoundGroupData.Values();
    }
    std::vector<std::shared_ptr<SoundPlayParamData>> GetAllSoundPlayParamData() const {
        return dicSoundPlayParamData.Values();
    }

protected:
    void OnPreload() override;
    void OnLoad() override;
    void OnUnload() override;

private:
    DataTableRef<DRSound> dtSound;
    DataTableRef<DRSoundGroup> dtSoundGroup;
    DataTableRef<DRSoundPlayParam> dtSoundPlayParam;
    // Filled last for each sound, once its group, play settings and asset have been found.
    RecordDic<SoundData> dicSoundData;
    RecordDic<SoundGroupData> dicSoundGroupData;
    RecordDic<SoundPlayParamData> dicSoundPlayParamData;
};

}  // namespace Varnel::Data
