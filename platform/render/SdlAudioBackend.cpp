/*
 * Plays sound files on SDL_mixer channels and gives each started sound an integer handle. Start
 * loads a file on first use, keeps the decoded chunk, and records handle and channel in two maps,
 * one per direction; the other calls find the channel through the handle and ignore an unknown
 * one. A sound that ends by itself stays in the maps until its channel is taken again. Open must
 * succeed before Start can play.
 */
#include "platform/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace plat {

SdlAudioBackend::~SdlAudioBackend() {
    // A failed Open has already undone its own steps, so there is nothing to close.
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::Open() {
    if (m_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("No audio: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning("No audio device: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // With 32 sounds playing, the next Start finds no free channel and reports an error.
    Mix_AllocateChannels(32);
    m_open = true;
    return true;
}

std::shared_ptr<AudioBackend> SdlAudioBackend::ForRun(bool headless) {
    if (!headless) {
        auto mixer = std::make_shared<SdlAudioBackend>();
        if (mixer->Open()) {
            Log::Info("Audio through SDL_mixer on '{}'.",
                      SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
            return mixer;
        }
    }
    return std::make_shared<NullAudioBackend>();
}

int SdlAudioBackend::MixerPlayingCount() {
    return SDL_WasInit(SDL_INIT_AUDIO) ? Mix_Playing(-1) : 0;
}

int SdlAudioBackend::Start(const Play& play, std::string& error) {
    if (!m_open) {
        error = "audio is not open";
        return -1;
    }
    // The lookup inserts a null entry that the load fills in; after a failed load it is erased, so
    // a later Start tries the file again.
    Mix_Chunk*& chunk = m_chunks[play.filePath];
    if (!chunk) chunk = Mix_LoadWAV(play.filePath.c_str());
    if (!chunk) {
        m_chunks.erase(play.filePath);
        error = Mix_GetError();
        return -1;
    }
    int loops = play.loop ? -1 : 0;
    int fadeMs = static_cast<int>(play.fadeInSeconds * 1000);
    int channel =
        fadeMs > 0 ? Mix_FadeInChannel(-1, chunk, loops, fadeMs) : Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        error = Mix_GetError();
        return -1;
    }
    // A channel reused by the mixer no longer plays the older handle.
    if (auto old = m_handleOn.find(channel); old != m_handleOn.end()) m_channelOf.erase(old->second);
    int handle = m_next++;
    m_channelOf[handle] = channel;
    m_handleOn[channel] = handle;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(play.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    float pan = std::clamp(play.panStereo, -1.0f, 1.0f);
    // A pan of 0 gives 127 on both sides, a pan of 1 gives 0 left and 254 right.
    Mix_SetPanning(channel, static_cast<Uint8>(std::lround(127 * (1 - pan))),
                   static_cast<Uint8>(std::lround(127 * (1 + pan))));
    return handle;
}

void SdlAudioBackend::Stop(int handle, float fadeOutSeconds) {
    auto it = m_channelOf.find(handle);
    if (it == m_channelOf.end()) return;
    int fadeMs = static_cast<int>(fadeOutSeconds * 1000);
    if (fadeMs > 0)
        Mix_FadeOutChannel(it->second, fadeMs);
    else
        Mix_HaltChannel(it->second);
    // The handle is forgotten at once, even during a fade: IsPlaying then says false and SetVolume
    // no longer reaches the channel.
    m_handleOn.erase(it->second);
    m_channelOf.erase(it);
}

void SdlAudioBackend::SetVolume(int handle, float volume) {
    auto it = m_channelOf.find(handle);
    if (it != m_channelOf.end())
        Mix_Volume(it->second,
                   static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsPlaying(int handle) const {
    auto it = m_channelOf.find(handle);
    return it != m_channelOf.end() && Mix_Playing(it->second) != 0;
}

}  // namespace plat
