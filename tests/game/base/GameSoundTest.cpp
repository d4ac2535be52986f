#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/GameLauncher.h"
#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/render/SdlAudioBackend.h"
#include "tests/game/base/HeadlessStart.h"

using namespace Varnel;

namespace {

// The real start-up on the staged content, headless on the virtual clock but playing through SDL_mixer
// (SDL's dummy audio driver in the tests). Once the sound groups exist and the level procedure has
// started (it stops every sound and starts its own music on entry), `onReady` runs once per frame until
// it answers true; then the run stops.
class MixerLauncher : public GameLauncher {
public:
    using GameLauncher::GameLauncher;
    std::function<bool(int frame)> onReady;
    bool sawReady = false;

protected:
    void OnLoopReady(plat::MainLoop& loop) override {
        Modules()->Get<plat::SoundModule>().SetBackend(plat::SdlAudioBackend::ForRun(false));
        loop.AddPhaseHandler(plat::FramePhase::LateUpdate, "sound-test",
                             [this, &loop](const plat::FrameTime&) {
                                 plat::SoundModule* sound = GameEntry::Sound();
                                 if (!sound || !sound->HasSoundGroup("Music")) return;
                                 plat::UIModule* ui = GameEntry::UI();
                                 if (!ui || !UIExtension::HasUIForm(*ui, EnumUIForm::UIMainForm)) return;
                                 if (onReady(m_frame++)) {
                                     sawReady = true;
                                     loop.RequestQuit(0);
                                 }
                             });
    }
    void OnStopping() override { Modules()->Get<plat::SoundModule>().SetBackend(nullptr); }

private:
    int m_frame = 0;
};

}  // namespace

// A played sound and the music reach the mixer; the next music replaces the current one, and None keeps
// it; the mute flag stored in an earlier run is back after the start.
TEST(GameSound, SoundsAndMusicReachTheMixerAndTheNextMusicReplacesTheCurrent) {
    auto options = HeadlessStart("mixer", 1200, [](plat::SettingStore& s) {
        s.SetBool("Agreement", true);
        s.SetBool("Setting.SFXMuted", true);
    });
    MixerLauncher launcher(options);
    std::optional<int> first, second, tap, musicAtEnd;
    bool sfxMuted = false, musicMuted = true;
    bool firstPlayed = false, firstStopped = false, secondPlayed = false, tapPlayed = false;
    int mixerChannels = 0;
    launcher.onReady = [&](int frame) {
        plat::SoundModule& sound = *GameEntry::Sound();
        switch (frame) {
            case 0:
                sfxMuted = SoundExtension::IsMuted(sound, "SFX");
                musicMuted = SoundExtension::IsMuted(sound, "Music");
                first = SoundExtension::PlayMusic(sound, EnumSound::BGM0);
                tap = SoundExtension::PlaySound(sound, EnumSound::Sound_UI_Tap);
                // Read at once: the tap tone lasts 0.18 s, shorter than a frame of a loaded machine.
                firstPlayed = first && sound.IsPlaying(*first);
                tapPlayed = tap && sound.IsPlaying(*tap);
                mixerChannels = plat::SdlAudioBackend::MixerPlayingCount();
                return false;
            case 1:
                second = SoundExtension::PlayMusic(sound, EnumSound::BGM1);
                EXPECT_FALSE(SoundExtension::PlayMusic(sound, EnumSound::None).has_value());
                return false;
            default:
                firstStopped = first && !sound.IsPlaying(*first);
                secondPlayed = second && sound.IsPlaying(*second);
                // Read in the run: leaving the level procedure stops the music.
                musicAtEnd = SoundExtension::MusicSerialId();
                return true;
        }
    };
    EXPECT_EQ(launcher.Run(), 0);
    ASSERT_TRUE(launcher.sawReady) << "the start-up reached the sound groups";
    EXPECT_TRUE(sfxMuted) << "the stored mute flag is restored";
    EXPECT_FALSE(musicMuted);
    ASSERT_TRUE(first && second && tap);
    EXPECT_TRUE(firstPlayed) << "the music plays in the mixer";
    EXPECT_TRUE(tapPlayed) << "a sound plays in the mixer";
    EXPECT_GE(mixerChannels, 2);
    EXPECT_TRUE(firstStopped) << "the next music stops the current one";
    EXPECT_TRUE(secondPlayed) << "PlayMusic(None) keeps the music that plays";
    EXPECT_EQ(musicAtEnd, second);
    plat::SoundModule spare;  // the remembered music outlives the run's modules
    SoundExtension::StopMusic(spare);
    ForgetLaunchPaths();
}

// Through the game's own helpers and content: a sound bound to a shown entity follows it and stops in the
// frame the entity hides.
TEST(GameSound, ASoundBoundToAnEntityStopsWhenTheEntityHides) {
    auto options = HeadlessStart("bound", 1200, [](plat::SettingStore& s) { s.SetBool("Agreement", true); });
    MixerLauncher launcher(options);
    int serial = 0;
    std::optional<int> bound;
    bool shown = false, playedWhileShown = false, followed = false, stoppedOnHide = false;
    int hideFrame = -1;
    launcher.onReady = [&](int frame) {
        plat::SoundModule& sound = *GameEntry::Sound();
        plat::EntityModule& entities = *GameEntry::Entity();
        if (frame == 0) {
            serial = EntityExtension::GenerateSerialId(entities);
            EntityExtension::ShowEntity(entities, serial, 100001, "", nullptr);
            return false;
        }
        plat::Entity* entity = entities.GetEntity(serial);
        if (!bound) {
            if (!entity || entities.IsLoadingEntity(serial)) return frame > 300;
            shown = true;
            bound = SoundExtension::PlaySound(sound, EnumSound::BGM1, entity);
            return false;
        }
        if (hideFrame < 0) {
            playedWhileShown = sound.IsPlaying(*bound);
            entity->gameObject()->transform()->SetPosition({2, 3, 0});
            hideFrame = frame;
            return false;
        }
        if (frame == hideFrame + 1) {
            auto where = sound.BoundPosition(*bound);
            followed = where && where->x == 2 && where->y == 3;
            entities.HideEntity(serial);
            return false;
        }
        stoppedOnHide = !sound.IsPlaying(*bound);
        return true;
    };
    EXPECT_EQ(launcher.Run(), 0);
    ASSERT_TRUE(shown) << "the entity of row 100001 was shown";
    ASSERT_TRUE(bound.has_value());
    EXPECT_TRUE(playedWhileShown);
    EXPECT_TRUE(followed);
    EXPECT_TRUE(stoppedOnHide);
    ForgetLaunchPaths();
}
