/*
 * Plays sounds and music by their id in the sound table, and changes the volume and mute state of
 * sound groups. A play call looks up the row, copies its values into play parameters and hands
 * them to the sound module. Music takes the same path, but its serial id is kept in a static
 * shared by all callers, so that one track can be stopped before the next starts. Group changes
 * take effect at once and are then stored in the settings.
 */
#include "GameMain/Scripts/Sound/SoundExtension.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Framework/DataSound.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/sound/SoundModule.h"

namespace Varnel {

std::optional<int> SoundExtension::PlaySound(plat::SoundModule& soundComponent, EnumSound enumSound,
                                             plat::Entity* bindingEntity, void* userData) {
    // None is a normal way to ask for no sound, so it returns before the table lookup and logs no
    // warning.
    if (enumSound == EnumSound::None) return std::nullopt;
    return PlaySound(soundComponent, static_cast<int>(enumSound), bindingEntity, userData);
}

std::optional<int> SoundExtension::PlaySound(plat::SoundModule& soundComponent, int soundId,
                                             plat::Entity* bindingEntity, void* userData) {
    // A missing data component or sound table gives a null record, which ends in the same warning
    // as an unknown id.
    Data::DataSound* dataSound = GameEntry::Data() ? GameEntry::Data()->GetData<Data::DataSound>() : nullptr;
    auto sound = dataSound ? dataSound->GetSoundDataBySoundId(soundId) : nullptr;
    // A sound id without a row is a data error: it plays nothing instead of failing on a missing record.
    if (!sound || !sound->SoundGroupData() || !sound->SoundPlayParam()) {
        plat::Log::Warning("Can not play sound id '{}': it has no complete row in the sound table.", soundId);
        return std::nullopt;
    }
    const auto& row = *sound->SoundPlayParam();
    // A fresh parameter object is made for each call, and nothing here uses it after it is handed
    // to the sound module.
    plat::PlaySoundParams* params = plat::PlaySoundParams::Create();
    params->Time = row.Time();
    params->MuteInSoundGroup = row.Mute();
    params->Loop = row.Loop();
    params->Priority = row.Priority();
    params->VolumeInSoundGroup = row.Volume();
    params->FadeInSeconds = row.FadeInSeconds();
    params->Pitch = row.Pitch();
    params->PanStereo = row.PanStereo();
    params->SpatialBlend = row.SpatialBlend();
    params->MaxDistance = row.MaxDistance();
    params->DopplerLevel = row.DopplerLevel();
    return soundComponent.PlaySound(sound->AssetPath(), sound->SoundGroupData()->Name(),
                                    Constant::AssetPriority::MusicAsset, params, bindingEntity, userData);
}

std::optional<int> SoundExtension::PlayMusic(plat::SoundModule& soundComponent, EnumSound enumSound,
                                             void* userData) {
    // None returns before the stop, so the music already playing goes on; use StopMusic to silence
    // it.
    if (enumSound == EnumSound::None) return std::nullopt;
    return PlayMusic(soundComponent, static_cast<int>(enumSound), userData);
}

std::optional<int> SoundExtension::PlayMusic(plat::SoundModule& soundComponent, int musicId, void* userData) {
    // The old track is stopped first, because its serial id is about to be overwritten and could
    // not be stopped through here later. If the new id can not be played, the old music is still
    // gone and the stored id is empty.
    StopMusic(soundComponent);
    s_MusicSerialId = PlaySound(soundComponent, musicId, nullptr, userData);
    return s_MusicSerialId;
}

void SoundExtension::StopMusic(plat::SoundModule& soundComponent) {
    if (!s_MusicSerialId) return;
    soundComponent.StopSound(*s_MusicSerialId, 0);
    // Forgetting the id makes a second stop do nothing.
    s_MusicSerialId.reset();
}

namespace {

// Shared check of the group functions: an empty name is caught before the lookup, and both
// failures log a warning and return null.
plat::SoundGroup* GroupOrWarn(plat::SoundModule& soundComponent, const std::string& name) {
    if (name.empty()) {
        plat::Log::Warning("Sound group is invalid.");
        return nullptr;
    }
    plat::SoundGroup* group = soundComponent.GetSoundGroup(name);
    if (!group) plat::Log::Warning("Sound group '{}' is invalid.", name);
    return group;
}

void SaveSettings() {
    if (plat::SettingManager* setting = GameEntry::Setting()) setting->Save();
}

}  // namespace

void SoundExtension::SetVolume(plat::SoundModule& soundComponent, const std::string& soundGroupName,
                               float volume) {
    plat::SoundGroup* group = GroupOrWarn(soundComponent, soundGroupName);
    // An unknown group leaves here, so no setting is written for a name that does not exist.
    if (!group) return;
    group->SetVolume(volume);
    // The setting key is built from the group name, so each group keeps its own volume. Without a
    // setting manager the new volume still applies but is not stored.
    if (plat::SettingManager* setting = GameEntry::Setting())
        setting->SetFloat(Constant::Setting::SoundGroupVolumeKey(soundGroupName), volume);
    SaveSettings();
}

float SoundExtension::GetVolume(plat::SoundModule& soundComponent, const std::string& soundGroupName) {
    plat::SoundGroup* group = GroupOrWarn(soundComponent, soundGroupName);
    // A missing group reads as volume 0, in line with IsMuted, which reports it as muted.
    return group ? group->Volume() : 0.0f;
}

void SoundExtension::Mute(plat::SoundModule& soundComponent, const std::string& soundGroupName, bool mute) {
    plat::SoundGroup* group = GroupOrWarn(soundComponent, soundGroupName);
    if (!group) return;
    group->SetMute(mute);
    if (plat::SettingManager* setting = GameEntry::Setting())
        setting->SetBool(Constant::Setting::SoundGroupMutedKey(soundGroupName), mute);
    // Each change saves the settings at once, so a caller that sets the state repeatedly also
    // saves repeatedly.
    SaveSettings();
}

bool SoundExtension::IsMuted(plat::SoundModule& soundComponent, const std::string& soundGroupName) {
    plat::SoundGroup* group = GroupOrWarn(soundComponent, soundGroupName);
    return group ? group->Mute() : true;
}

}  // namespace Varnel
