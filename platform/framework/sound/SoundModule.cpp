/*
 * Plays sounds through an AudioBackend, using groups that each own a fixed number of agents, one
 * per simultaneous sound. PlaySound picks an agent, resolves the asset to a file, starts it and
 * records the back end's handle beside the module's own serial id. Callers use the serial id from
 * then on, and a serial id of 0 marks a free agent. Update must run regularly to advance the back
 * end, free agents whose sound ended and stop sounds whose bound entity is gone.
 */
#include "platform/framework/sound/SoundModule.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/resource/ResourceModule.h"

namespace plat {

void SoundGroup::Refresh(Agent& agent) {
    // A free agent has no live handle to adjust.
    if (agent.serialId == 0 || !m_backend) return;
    m_backend->SetVolume(agent.handle, (m_mute || agent.muteInGroup) ? 0.0f : m_volume * agent.volumeInGroup);
}

void SoundGroup::SetMute(bool mute) {
    m_mute = mute;
    // Pushed to running sounds at once. They keep playing at volume 0 while muted, so unmuting
    // picks them up where they are.
    for (Agent& a : m_agents) Refresh(a);
}

void SoundGroup::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (Agent& a : m_agents) Refresh(a);
}

SoundModule::SoundModule() : m_backend(std::make_shared<NullAudioBackend>()) {}

void SoundModule::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // Must come before the switch, because the stored handles mean something only to the old back
    // end.
    StopAllLoadedSounds();
    m_backend = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
    // Groups hold a plain pointer to the back end, so each has to be redirected now that the old
    // one may be destroyed.
    for (auto& [name, group] : m_groups) group->m_backend = m_backend.get();
}

bool SoundModule::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                                float volume, int soundAgentCount) {
    if (name.empty() || HasSoundGroup(name)) return false;
    auto group = std::make_unique<SoundGroup>();
    group->m_name = name;
    group->m_avoidSamePriority = avoidBeingReplacedBySamePriority;
    group->m_mute = mute;
    group->m_volume = std::clamp(volume, 0.0f, 1.0f);
    // The agent count is the limit on simultaneous sounds in this group. A negative count becomes
    // 0, and such a group refuses every sound.
    group->m_agents.resize(static_cast<std::size_t>(std::max(0, soundAgentCount)));
    group->m_backend = m_backend.get();
    m_groups.emplace(name, std::move(group));
    return true;
}

SoundGroup* SoundModule::GetSoundGroup(const std::string& name) {
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second.get();
}

// A bound sound lives as long as its entity is shown under the id it had when the sound started.
bool SoundModule::BindingGone(const SoundGroup::Agent& agent) {
    if (!agent.bound) return false;
    const Entity* entity = agent.binding.get();
    // The id is compared as well as the pointer, because the same Entity object can come to carry
    // another id.
    if (!entity || entity->Id() != agent.bindingId) return true;
    if (ModuleRegistry* registry = ModuleRegistry::Current())
        if (auto* entities = registry->Find<EntityModule>())
            if (entities->GetEntity(agent.bindingId) != entity) return true;
    const GameObject* object = entity->gameObject();
    // Hiding the object, or a parent of it, ends the sound too. When this method returns false for
    // a bound agent, its entity and game object both exist, and Update depends on that.
    return !object || !object->activeInHierarchy();
}

int SoundModule::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                           PlaySoundParams* params, void* userData) {
    return PlaySound(soundAssetName, soundGroupName, priority, params, nullptr, userData);
}

int SoundModule::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                           PlaySoundParams* params, Entity* bindingEntity, void*) {
    // Taken before any check, so a refused sound also uses up an id; the id alone does not tell
    // whether anything plays.
    int serialId = m_nextSerialId++;
    PlaySoundParams settings;
    if (params) {
        // Copied and released up front so that every return below is covered. The caller must not
        // touch params after this call.
        settings = *params;
        ReferencePool::Release(params);
    }
    (void)priority;  // the asset load priority; loads are immediate here
    // Shared exit for refusals: it records the reason in m_lastError, logs it and returns the id
    // already taken.
    auto refuse = [&](PlaySoundErrorCode code, const std::string& why) {
        m_lastError = code;
        Log::Warning("Play sound '{}' failure: {}", soundAssetName, why);
        return serialId;
    };
    SoundGroup* group = GetSoundGroup(soundGroupName);
    if (!group)
        return refuse(PlaySoundErrorCode::SoundGroupNotExist,
                      "sound group '" + soundGroupName + "' does not exist");
    if (group->m_agents.empty())
        return refuse(PlaySoundErrorCode::SoundGroupHasNoAgent, "sound group has no agent");

    // Free agent first, else the lowest priority that may be replaced.
    SoundGroup::Agent* chosen = nullptr;
    // An agent whose sound has ended counts as free even if Update has not reset it yet.
    for (auto& a : group->m_agents)
        if (a.serialId == 0 || !m_backend->IsPlaying(a.handle)) {
            chosen = &a;
            break;
        }
    if (!chosen) {
        for (auto& a : group->m_agents) {
            // With agents at priorities 3, 1 and 1, a new sound at 2 replaces the first agent at
            // 1, since the strict comparison keeps the earlier of equals. A new sound at 1
            // replaces that same agent only if the group does not protect equal priorities;
            // otherwise it is ignored.
            bool replaceable = a.priority < settings.Priority ||
                               (a.priority == settings.Priority && !group->m_avoidSamePriority);
            if (replaceable && (!chosen || a.priority < chosen->priority)) chosen = &a;
        }
    }
    if (!chosen) return refuse(PlaySoundErrorCode::IgnoredDueToLowPriority, "ignored due to low priority");

    // Resolved before the chosen agent is stopped, so a missing file does not cut off the sound it
    // is playing.
    std::string file;
    if (ModuleRegistry* registry = ModuleRegistry::Current())
        if (auto path = registry->Get<ResourceModule>().ResolveFile(soundAssetName)) file = path->string();
    if (file.empty()) {
        m_lastError = PlaySoundErrorCode::LoadAssetFailure;
        // Inserting succeeds only the first time, so each asset name is logged once. The start
        // failure below shares this set.
        if (m_missingLogged.insert(soundAssetName).second)
            Log::Warning("Sound asset '{}' is missing; it plays nothing.", soundAssetName);
        return serialId;
    }
    if (chosen->serialId != 0) m_backend->Stop(chosen->handle, 0);
    AudioBackend::Play play;
    play.filePath = file;
    play.loop = settings.Loop;
    play.pitch = settings.Pitch;
    play.panStereo = settings.PanStereo;
    play.startTime = settings.Time;
    play.fadeInSeconds = settings.FadeInSeconds;
    bool muted = group->m_mute || settings.MuteInSoundGroup;
    // The same formula as in SoundGroup::Refresh, so later volume changes stay consistent: a group
    // at 0.5 and a sound at 0.8 give 0.4.
    play.volume = muted ? 0.0f : group->m_volume * settings.VolumeInSoundGroup;
    std::string error;
    int handle = m_backend->Start(play, error);
    if (handle < 0) {
        // The agent's previous sound has already been stopped, so the agent has to be marked free.
        chosen->serialId = 0;
        m_lastError = PlaySoundErrorCode::LoadAssetFailure;
        if (m_missingLogged.insert(soundAssetName).second)
            Log::Warning("Sound asset '{}' can not play: {}", soundAssetName, error);
        return serialId;
    }
    chosen->serialId = serialId;
    chosen->handle = handle;
    chosen->priority = settings.Priority;
    chosen->volumeInGroup = settings.VolumeInSoundGroup;
    chosen->muteInGroup = settings.MuteInSoundGroup;
    chosen->binding = bindingEntity;
    chosen->bound = bindingEntity != nullptr;
    // Remembered separately so that BindingGone can notice when the entity changes its id.
    chosen->bindingId = bindingEntity ? bindingEntity->Id() : 0;
    if (bindingEntity && bindingEntity->gameObject())
        chosen->position = bindingEntity->gameObject()->transform()->position();
    return serialId;
}

bool SoundModule::StopSound(int serialId, float fadeOutSeconds) {
    for (auto& [name, group] : m_groups)
        for (auto& a : group->m_agents)
            if (a.serialId == serialId && serialId != 0) {
                m_backend->Stop(a.handle, fadeOutSeconds);
                // The agent is free at once, even during a fade-out; the back end finishes the
                // fade without it, and the serial id is no longer known.
                a = SoundGroup::Agent();
                return true;
            }
    return false;
}

void SoundModule::StopAllLoadedSounds(float fadeOutSeconds) {
    for (auto& [name, group] : m_groups)
        for (auto& a : group->m_agents)
            if (a.serialId != 0) {
                m_backend->Stop(a.handle, fadeOutSeconds);
                a = SoundGroup::Agent();
            }
}

bool SoundModule::IsPlaying(int serialId) const {
    for (const auto& [name, group] : m_groups)
        for (const auto& a : group->m_agents)
            if (a.serialId == serialId && serialId != 0) return m_backend->IsPlaying(a.handle);
    return false;
}

void SoundModule::Update(float, float realElapsed) {
    // Runs first so that sounds ending in this step are noticed by the loop below in the same
    // update.
    m_backend->Update(realElapsed);
    for (auto& [name, group] : m_groups)
        for (auto& a : group->m_agents) {
            if (a.serialId == 0) continue;
            // Has to precede the position update at the end of the loop, which dereferences the
            // binding and its game object without checks.
            if (BindingGone(a)) {
                m_backend->Stop(a.handle, 0);
                a = SoundGroup::Agent();
                continue;
            }
            if (!m_backend->IsPlaying(a.handle)) {
                a = SoundGroup::Agent();
                continue;
            }
            if (a.bound) a.position = a.binding->gameObject()->transform()->position();
        }
}

// Gives the position recorded at the start or by the last Update, not a live one. Unbound, stopped
// and unknown sounds give nothing.
std::optional<Vector3> SoundModule::BoundPosition(int serialId) const {
    for (const auto& [name, group] : m_groups)
        for (const auto& a : group->m_agents)
            if (a.serialId == serialId && serialId != 0 && a.bound) return a.position;
    return std::nullopt;
}

void SoundModule::Shutdown() {
    // Sounds are stopped while the groups still hold their handles. Clearing the groups then
    // invalidates any pointer obtained from GetSoundGroup.
    StopAllLoadedSounds();
    m_groups.clear();
}

}  // namespace plat
