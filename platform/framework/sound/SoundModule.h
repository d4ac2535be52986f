#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/framework/FrameworkModule.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/PlaySoundParams.h"

namespace plat {

class Entity;

enum class PlaySoundErrorCode {
    Unknown = 0,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority
};

// A group of sound agents: at most `agentCount` sounds at once. A new sound takes a free agent, else the
// agent playing the lowest priority below its own (or equal to it, unless the group avoids being replaced
// by the same priority); otherwise it is refused.
class SoundGroup {
public:
    const std::string& Name() const { return m_name; }
    bool AvoidBeingReplacedBySamePriority() const { return m_avoidSamePriority; }
    bool Mute() const { return m_mute; }
    float Volume() const { return m_volume; }
    int SoundAgentCount() const { return static_cast<int>(m_agents.size()); }
    void SetMute(bool mute);
    void SetVolume(float volume);
    void SetAvoidBeingReplacedBySamePriority(bool avoid) { m_avoidSamePriority = avoid; }

private:
    friend class SoundModule;
    struct Agent {
        int serialId = 0;  // 0 when free
        int handle = -1;
        int priority = 0;
        float volumeInGroup = 1;
        bool muteInGroup = false;
        // A sound bound to an entity follows it and stops when the entity hides (or is shown again
        // under another serial id after being pooled).
        Handle<Entity> binding;
        int bindingId = 0;
        bool bound = false;
        Vector3 position;
    };
    void Refresh(Agent& agent);
    std::string m_name;
    bool m_avoidSamePriority = false;
    bool m_mute = false;
    float m_volume = 1;
    std::vector<Agent> m_agents;
    AudioBackend* m_backend = nullptr;
};

// The framework's sound module. Asset paths are resolved through the resource module; a missing sound file is
// logged once and plays nothing.
class SoundModule : public FrameworkModule {
public:
    SoundModule();
    int Priority() const override { return ModulePriority::Sound; }
    void Update(float elapsed, float realElapsed) override;
    void Shutdown() override;

    void SetBackend(std::shared_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *m_backend; }

    bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                       float volume, int soundAgentCount);
    bool HasSoundGroup(const std::string& name) const { return m_groups.count(name) > 0; }
    SoundGroup* GetSoundGroup(const std::string& name);
    int SoundGroupCount() const { return static_cast<int>(m_groups.size()); }

    // Answers the serial id. The result is known at once, but a refusal is also logged; `params` (may be
    // null) is released by the module.
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                  PlaySoundParams* params, void* userData = nullptr);
    // The same, bound to `bindingEntity` (none: unbound).
    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                  PlaySoundParams* params, Entity* bindingEntity, void* userData);
    bool StopSound(int serialId, float fadeOutSeconds = 0);
    void StopAllLoadedSounds(float fadeOutSeconds = 0);
    bool IsPlaying(int serialId) const;
    // Where a bound sound is (its entity's world position, taken every update); none when unbound or not
    // playing.
    std::optional<Vector3> BoundPosition(int serialId) const;
    // The error of the last refused PlaySound.
    PlaySoundErrorCode LastError() const { return m_lastError; }

private:
    static bool BindingGone(const SoundGroup::Agent& agent);

    std::shared_ptr<AudioBackend> m_backend;
    std::map<std::string, std::unique_ptr<SoundGroup>> m_groups;
    int m_nextSerialId = 1;
    std::set<std::string> m_missingLogged;
    PlaySoundErrorCode m_lastError = PlaySoundErrorCode::Unknown;
};

}  // namespace plat
