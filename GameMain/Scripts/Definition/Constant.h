#pragma once

#include <string>

namespace Varnel {

// The constant texts and numbers the subsystems share: load priorities, configuration keys, procedure
// data keys and settings keys.
struct Constant {
    // Handed to the framework with every load; a higher number loads earlier.
    struct AssetPriority {
        static constexpr int ConfigAsset = 100;
        static constexpr int DataTableAsset = 100;
        static constexpr int DictionaryAsset = 100;
        static constexpr int FontAsset = 50;
        static constexpr int MusicAsset = 20;
        static constexpr int SceneAsset = 0;
        static constexpr int SoundAsset = 30;
        static constexpr int UIFormAsset = 50;
        static constexpr int UISoundAsset = 30;
        static constexpr int ItemAsset = 70;
        static constexpr int EntityAsset = 60;
    };

    // Names of entries of the configuration table "DefaultConfig".
    struct Config {
        static constexpr const char* RefreshBuffK1 = "refresh_buff_k1";
        static constexpr const char* RefreshBuffK2 = "refresh_buff_k2";
        static constexpr const char* ForceAdPercentage = "force_ad_percentage";
        static constexpr const char* HeroTalentUnlockLevel = "unlock_lv_talents";
        static constexpr const char* HeroSkillUnlockLevel = "unlock_lv_skills";
        static constexpr const char* HeroPermaCardsUnlockLevel = "unlock_lv_permacards";
        static constexpr const char* HeroAllHeroesBonusesUnlockLevel = "unlock_lv_allheroesbonuses";
        static constexpr const char* HeroUltimateCardUnlockLevel = "unlock_lv_ultimatecard";
        static constexpr const char* BattleTryWave = "battle_try_wave";
        static constexpr const char* BattleTryMultiple = "battle_try_multiple";
    };

    // Names of values one procedure leaves for the next on the procedure machine.
    struct ProcedureData {
        static constexpr const char* NextSceneId = "NextSceneId";
    };

    // Names of entries of the settings store. The two formats take a sound group name ("Music", "SFX",
    // "SFX/UI"): use SoundGroupVolumeKey / SoundGroupMutedKey.
    struct Setting {
        static constexpr const char* Language = "Setting.Language";
        static constexpr const char* SoundGroupVolume = "Setting.{0}Volume";
        static constexpr const char* SoundGroupMuted = "Setting.{0}Muted";

        static std::string SoundGroupVolumeKey(const std::string& soundGroupName) {
            return "Setting." + soundGroupName + "Volume";
        }
        static std::string SoundGroupMutedKey(const std::string& soundGroupName) {
            return "Setting." + soundGroupName + "Muted";
        }
    };
};

}  // namespace Varnel
