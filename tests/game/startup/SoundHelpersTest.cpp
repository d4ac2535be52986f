/*
 * Checks how a weighted list picks a sound, and how volume and mute of a sound group reach the
 * settings. The picks are tested through PickFor with fixed numbers, then through real random
 * draws. The group settings go through the running sound and setting modules of StartupFixture.
 */
#include <gtest/gtest.h>

#include "GameMain/Scripts/Sound/RandomSound.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "game/startup/StartupFixture.h"
#include "platform/core/Log.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/sound/SoundModule.h"

using namespace Varnel;

TEST(RandomSound, AWeightOfZeroNeverComesUpAndTheTopOfTheRangeGivesTheFirst) {
    RandomSound sounds;
    // The weights 1, 0 and 3 split the range 0 to 4: values below 1 give 2001, values from 1 up to
    // 4 give 2003, and 2002 has no span at all. Exactly 4.0 lies past the last span and falls back
    // to the first entry.
    sounds.weightedItems = {{static_cast<EnumSound>(2001), 1},
                            {static_cast<EnumSound>(2002), 0},
                            {static_cast<EnumSound>(2003), 3}};
    EXPECT_EQ(sounds.TotalWeight(), 4);
    for (float r = 0; r < 4.0f; r += 0.05f) EXPECT_NE(sounds.PickFor(r), static_cast<EnumSound>(2002)) << r;
    EXPECT_EQ(sounds.PickFor(0.5f), static_cast<EnumSound>(2001));
    EXPECT_EQ(sounds.PickFor(1.0f), static_cast<EnumSound>(2003));
    EXPECT_EQ(sounds.PickFor(4.0f), static_cast<EnumSound>(2001));
    for (int i = 0; i < 200; ++i) EXPECT_NE(sounds.GetRandomSound(), static_cast<EnumSound>(2002));
}

TEST(SoundExtension, GroupSettingsAreStoredUnderTheGroupNameAndInvalidGroupsWarn) {
    StartupFixture f("sound");
    plat::SoundModule& sound = *GameEntry::Sound();
    sound.AddSoundGroup("SFX/UI", false, false, 1.0f, 2);
    EXPECT_FALSE(SoundExtension::PlaySound(sound, EnumSound::None).has_value());
    EXPECT_FALSE(SoundExtension::PlayMusic(sound, EnumSound::None).has_value());
    SoundExtension::SetVolume(sound, "SFX/UI", 0.25f);
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, "SFX/UI"), 0.25f);
    // The default passed here is 1.0, so reading 0.25 proves that the value was stored. The key is
    // "Setting.", the group name, then "Volume".
    EXPECT_FLOAT_EQ(GameEntry::Setting()->GetFloat("Setting.SFX/UIVolume", 1.0f), 0.25f);
    SoundExtension::Mute(sound, "SFX/UI", true);
    EXPECT_TRUE(SoundExtension::IsMuted(sound, "SFX/UI"));
    EXPECT_TRUE(GameEntry::Setting()->GetBool("Setting.SFX/UIMuted", false));
    plat::LogCapture log;
    // A group that does not exist counts as silent: its volume is 0 and it reads as muted.
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(sound, "Nope"), 0.0f);
    EXPECT_TRUE(SoundExtension::IsMuted(sound, ""));
    EXPECT_TRUE(log.Contains("Sound group 'Nope' is invalid."));
    EXPECT_TRUE(log.Contains("Sound group is invalid."));
    SoundExtension::StopMusic(sound);
    // Stopping again with no music playing must be harmless and leave no serial id.
    SoundExtension::StopMusic(sound);
    EXPECT_FALSE(SoundExtension::MusicSerialId().has_value());
}
