#pragma once

#include <map>
#include <memory>
#include <string>

namespace plat {

// Where sounds are actually played. The SDL_mixer back end lives with the other SDL code; the null one
// plays nothing and keeps a sound "playing" until it is stopped or, when it does not loop, for a second.
class AudioBackend {
public:
    struct Play {
        std::string filePath;
        float volume = 1;  // 0..1, already multiplied by the group's volume; 0 when muted
        bool loop = false;
        float pitch = 1;
        float panStereo = 0;
        float startTime = 0;
        float fadeInSeconds = 0;
    };
    virtual ~AudioBackend() = default;
    // A handle of the playing sound, or -1 with `error` set.
    virtual int Start(const Play& play, std::string& error) = 0;
    virtual void Stop(int handle, float fadeOutSeconds) = 0;
    virtual void SetVolume(int handle, float volume) = 0;
    virtual bool IsPlaying(int handle) const = 0;
    virtual void Update(float realElapsed) { (void)realElapsed; }
};

class NullAudioBackend : public AudioBackend {
public:
    int Start(const Play& play, std::string& error) override;
    void Stop(int handle, float fadeOutSeconds) override;
    void SetVolume(int handle, float volume) override;
    bool IsPlaying(int handle) const override;
    void Update(float realElapsed) override;

    // What is playing, for tests.
    struct Playing {
        Play play;
        float left;  // seconds until a one-shot ends
    };
    const std::map<int, Playing>& Sounds() const { return m_playing; }

private:
    std::map<int, Playing> m_playing;
    int m_next = 1;
};

}  // namespace plat
