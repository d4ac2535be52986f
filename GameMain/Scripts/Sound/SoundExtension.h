#pragma once

#include <optional>
#include <string>

#include "GameMain/Scripts/Definition/EnumSound.h"

namespace plat {
class Entity;
class SoundModule;
}  // namespace plat

namespace Varnel {

// Plays sounds and music by sound id (a row of the sound table) and keeps the group volumes and mute
// flags in the settings store.
class SoundExtension {
public:
    // No value for EnumSound::None.
    static std::optional<int> PlaySound(plat::SoundModule& soundComponent, EnumSound enumSound,
                                        plat::Entity* bindingEntity = nullptr, void* userData = nullptr);
    // No value when the sound table has no row for the id (logged). A sound bound to an entity follows it
    // and stops when the entity hides.
    static std::optional<int> PlaySound(plat::SoundModule& soundComponent, int soundId,
                                        plat::Entity* bindingEntity = nullptr, void* userData = nullptr);
    // Stops the current music first; None plays nothing and leaves the music playing.
    static std::optional<int> PlayMusic(plat::SoundModule& soundComponent, EnumSound enumSound,
                                        void* userData = nullptr);
    static std::optional<int> PlayMusic(plat::SoundModule& soundComponent, int musicId,
                                        void* userData = nullptr);
    static void StopMusic(plat::SoundModule& soundComponent);

    static void SetVolume(plat::SoundModule& soundComponent, const std::string& soundGroupName, float volume);
    static float GetVolume(plat::SoundModule& soundComponent, const std::string& soundGroupName);
    static void Mute(plat::SoundModule& soundComponent, const std::string& soundGroupName, bool mute);
    static bool IsMuted(plat::SoundModule& soundComponent, const std::string& soundGroupName);

    static const std::optional<int>& MusicSerialId() { return s_MusicSerialId; }

private:
    static inline std::optional<int> s_MusicSerialId;
};

}  // namespace Varnel
