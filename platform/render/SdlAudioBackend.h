#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/framework/sound/AudioBackend.h"

struct Mix_Chunk;

namespace plat {

// Plays sounds through SDL_mixer (with SDL_AUDIODRIVER=dummy in tests). Decoded files are kept for the run.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override;
    // False (logged) when no audio device can be opened; the caller keeps the null back end then.
    bool Open();
    // The back end a run plays through: SDL_mixer, or the null one when headless or when no device opens.
    static std::shared_ptr<AudioBackend> ForRun(bool headless);
    // Channels the mixer is playing right now.
    static int MixerPlayingCount();

    int Start(const Play& play, std::string& error) override;
    void Stop(int handle, float fadeOutSeconds) override;
    void SetVolume(int handle, float volume) override;
    bool IsPlaying(int handle) const override;

private:
    bool m_open = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<int, int> m_channelOf;  // handle -> mixer channel
    std::map<int, int> m_handleOn;   // mixer channel -> handle
    int m_next = 1;
};

}  // namespace plat
