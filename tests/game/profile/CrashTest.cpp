#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "ProfileFixtures.h"
#include "platform/core/Log.h"

namespace profile_test {
namespace {

// A child saves a growing profile in a loop and reports each finished save; it is killed with SIGKILL
// at random moments. Every load afterwards must give the last reported save or the one after it (done
// but not yet reported), never a damaged or a default profile. Each round starts from what the last load
// found, since its saver goes on from the file.
TEST_F(ProfileTest, KilledWhileSavingTheNextLoadIsACompleteSave) {
    constexpr int kKills = 100;
    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> waitMicros(0, 15000);
    int lastReported = 0;

    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            DataPlayer saver;
            saver.SetSavePath(player->SavePath());
            saver.Init();
            saver.LoadData();
            for (;;) {
                auto& u = *saver.userData;
                u.equipmentList.push_back(std::make_shared<Equipment>(101, 1, 1, EquipQuality::White, false));
                std::int32_t generation = static_cast<std::int32_t>(u.equipmentList.size());
                u.gem = generation;
                u.coinNum = BIorF(plat::BigInteger::Pow10(40) * plat::BigInteger(generation));
                if (!saver.SaveData()) ::_exit(3);
                if (::write(pipeFds[1], &generation, sizeof generation) != sizeof generation) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        std::int32_t reported = 0;
        // Most kills land in the save loop (after this round's first save); some during start-up.
        if (kill % 4 != 0 && ::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) {
            lastReported = reported;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself with " << WEXITSTATUS(status);
        while (::read(pipeFds[0], &reported, sizeof reported) == sizeof reported) lastReported = reported;
        ::close(pipeFds[0]);

        auto loader = MakePlayer();
        plat::LogCapture log;
        loader->LoadData();
        auto& u = *loader->userData;
        int generation = static_cast<int>(u.equipmentList.size());
        if (lastReported == 0 && generation == 0) continue;  // killed before the first save finished
        ASSERT_EQ(loader->LastLoadStatus(), plat::KeyValueFile::LoadStatus::Loaded) << "kill " << kill;
        ASSERT_TRUE(generation == lastReported || generation == lastReported + 1)
            << "kill " << kill << ": loaded " << generation << ", last reported " << lastReported;
        EXPECT_EQ(u.gem, generation);
        EXPECT_EQ(u.coinNum.bi, plat::BigInteger::Pow10(40) * plat::BigInteger(generation));
        EXPECT_FALSE(log.Contains(plat::LogLevel::Error, "damaged"));
        // A save done but not reported is the next round's start: its saver goes on from what is on disk.
        lastReported = generation;
    }
    EXPECT_GT(lastReported, kKills / 2);  // the kills did land between saves, not only before the first
}

}  // namespace
}  // namespace profile_test
