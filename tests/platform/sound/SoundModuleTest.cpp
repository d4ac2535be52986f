/*
 * Drives the sound module against a null audio backend and checks which sounds keep playing, how
 * loud they are and when they end. Each test builds its own fixture, which writes three tiny files
 * under the temp directory, points the resource module at them and installs the backend before any
 * group is added or sound played. Results are then read from two sides: from the module, by the id
 * a play call returned, and from the backend's table of live sounds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/sound/SoundModule.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {
struct Fixture {
    ModuleRegistry registry;
    // Members are initialised in declaration order, so the registry must stay above this
    // reference, which is taken from it.
    SoundModule& sound = registry.Get<SoundModule>();
    std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
    Fixture() {
        // The process id keeps test processes running side by side apart; fixtures within one
        // process share the directory and rewrite the same files.
        fs::path root = fs::temp_directory_path() / ("varnel-sound-" + std::to_string(::getpid()));
        fs::create_directories(root / "Assets/GameMain/Sounds");
        for (const char* name : {"a", "b", "c"})
            std::ofstream(root / "Assets/GameMain/Sounds" / (std::string(name) + ".wav")) << "RIFF";
        registry.Get<ResourceModule>().SetReadOnlyPath(root);
        sound.SetBackend(backend);
    }
    // Loops by default, so that a sound ends in these tests because it was replaced or stopped,
    // not because it ran out.
    int Play(const char* name, const char* group, int priority, bool loop = true) {
        PlaySoundParams* p = PlaySoundParams::Create();
        p->Priority = priority;
        p->Loop = loop;
        return sound.PlaySound(std::string("Assets/GameMain/Sounds/") + name + ".wav", group, 20, p);
    }
};
}  // namespace

TEST(SoundModule, AgentsAreReplacedOnlyByAHigherOrAnAllowedEqualPriority) {
    struct Case {
        bool avoidSamePriority;
        int first, second;
        bool secondPlays;
    } cases[] = {
        {false, 0, 0, true},
        {true, 0, 0, false},
        {true, 0, 1, true},
        {false, 1, 0, false},
    };
    for (const Case& c : cases) {
        Fixture f;
        // The last argument gives the group room for one sound, so the second play must either
        // displace the first or be refused.
        f.sound.AddSoundGroup("SFX", c.avoidSamePriority, false, 1, 1);
        int first = f.Play("a", "SFX", c.first);
        int second = f.Play("b", "SFX", c.second);
        EXPECT_EQ(f.sound.IsPlaying(second), c.secondPlays) << c.avoidSamePriority << c.first << c.second;
        EXPECT_EQ(f.sound.IsPlaying(first), !c.secondPlays);
        if (!c.secondPlays) {
            EXPECT_EQ(f.sound.LastError(), PlaySoundErrorCode::IgnoredDueToLowPriority);
        }
    }
}

TEST(SoundModule, GroupVolumeAndMuteReachPlayingSoundsAndStopsAreExact) {
    Fixture f;
    f.sound.AddSoundGroup("Music", false, false, 0.5f, 1);
    EXPECT_FALSE(f.sound.AddSoundGroup("Music", false, false, 1, 1)) << "no duplicate groups";
    int music = f.Play("a", "Music", 0);
    ASSERT_EQ(f.backend->Sounds().size(), 1u);
    EXPECT_FLOAT_EQ(f.backend->Sounds().begin()->second.play.volume, 0.5f);
    // The sound is already playing, and no registry update follows, so the mute has to reach the
    // backend at once.
    f.sound.GetSoundGroup("Music")->SetMute(true);
    EXPECT_FLOAT_EQ(f.backend->Sounds().begin()->second.play.volume, 0.0f);
    EXPECT_TRUE(f.sound.StopSound(music));
    EXPECT_FALSE(f.sound.StopSound(music)) << "a stopped sound is stopped once";
    EXPECT_TRUE(f.backend->Sounds().empty());
}

TEST(SoundModule, AMissingFileIsLoggedOnceAndPlaysNothingAndOneShotsEnd) {
    Fixture f;
    f.sound.AddSoundGroup("SFX", false, false, 1, 4);
    LogCapture log;
    f.Play("missing", "SFX", 0);
    f.Play("missing", "SFX", 0);
    EXPECT_EQ(log.Count("missing.wav"), 1);
    EXPECT_TRUE(f.backend->Sounds().empty());
    // There is no file for this name either, yet the error reported is the missing group.
    f.Play("x", "NoGroup", 0);
    EXPECT_EQ(f.sound.LastError(), PlaySoundErrorCode::SoundGroupNotExist);
    int shot = f.Play("c", "SFX", 0, /*loop=*/false);
    EXPECT_TRUE(f.sound.IsPlaying(shot));
    // 90 updates of 1/60 s make 1.5 s, enough for the one-shot to end without a stop call.
    for (int i = 0; i < 90; ++i) f.registry.Update(1.0f / 60, 1.0f / 60);
    EXPECT_FALSE(f.sound.IsPlaying(shot));
}
