/*
 * Ties a sound row and its asset path to two records that can be exchanged later. Row and asset
 * are fixed at construction and must not be null, while the group and play settings have setters.
 */
#pragma once

#include <memory>
#include <string>

#include "GameMain/Scripts/Data/Framework/SoundGroupData.h"
#include "GameMain/Scripts/Data/Framework/SoundPlayParamData.h"
#include "GameMain/Scripts/DataTable/DRAssetsPath.h"
#include "GameMain/Scripts/DataTable/DRSound.h"

namespace Varnel::Data {

// A sound with its asset path and the shared records of its group and play settings.
class SoundData {
public:
    SoundData(std::shared_ptr<const DRSound> row, std::shared_ptr<const DRAssetsPath> asset,
              std::shared_ptr<Varnel::Data::SoundGroupData> group,
              std::shared_ptr<SoundPlayParamData> playParam)
        : m_row(std::move(row)),
          m_asset(std::move(asset)),
          m_soundGroupData(std::move(group)),
          m_soundPlayParam(std::move(playParam)) {}

    int id() const { return m_row->Id(); }
    const std::string& AssetPath() const { return m_asset->AssetPath(); }
    const std::shared_ptr<Varnel::Data::SoundGroupData>& SoundGroupData() const { return m_soundGroupData; }
    // Repoints this sound alone: the previous group record is not modified, and other sounds that
    // share it keep it. A reference obtained earlier from SoundGroupData() shows the new pointer,
    // since it refers to the member.
    void SetSoundGroupData(std::shared_ptr<Varnel::Data::SoundGroupData> group) {
        m_soundGroupData = std::move(group);
    }
    const std::shared_ptr<SoundPlayParamData>& SoundPlayParam() const { return m_soundPlayParam; }
    // Swaps the whole settings record; null is stored as given.
    void SetSoundPlayParam(std::shared_ptr<SoundPlayParamData> playParam) {
        m_soundPlayParam = std::move(playParam);
    }

private:
    std::shared_ptr<const DRSound> m_row;
    std::shared_ptr<const DRAssetsPath> m_asset;
    std::shared_ptr<Varnel::Data::SoundGroupData> m_soundGroupData;
    std::shared_ptr<SoundPlayParamData> m_soundPlayParam;
};

}  // namespace Varnel::Data
