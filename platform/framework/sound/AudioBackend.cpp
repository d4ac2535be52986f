/*
 * Implements the silent back end, which tracks sounds in a map by handle without producing audio.
 * Start adds an entry, and Stop or the countdown in Update removes it.
 */
#include "platform/framework/sound/AudioBackend.h"

#include <filesystem>

namespace plat {

int NullAudioBackend::Start(const Play& play, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(play.filePath, ec)) {
        error = "Sound file '" + play.filePath + "' does not exist.";
        return -1;
    }
    int handle = m_next++;
    m_playing[handle] = {play, 1.0f};
    return handle;
}

void NullAudioBackend::Stop(int handle, float) {
    m_playing.erase(handle);
}

void NullAudioBackend::SetVolume(int handle, float volume) {
    auto it = m_playing.find(handle);
    if (it != m_playing.end()) it->second.play.volume = volume;
}

bool NullAudioBackend::IsPlaying(int handle) const {
    return m_playing.count(handle) > 0;
}

void NullAudioBackend::Update(float realElapsed) {
    for (auto it = m_playing.begin(); it != m_playing.end();) {
        // Looping sounds skip the countdown. A one-shot starts with 1 second: updates of 0.4 leave
        // 0.6, 0.2 and then -0.2, so the third one removes it.
        if (!it->second.play.loop && (it->second.left -= realElapsed) <= 0)
            it = m_playing.erase(it);
        else
            ++it;
    }
}

}  // namespace plat
