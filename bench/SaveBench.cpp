// Saving and loading a large profile (500 equipment items, 200 shop records), through the profile
// module's own save path: serialise, atomic write with backup, then read, check and rebuild.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "platform/core/Log.h"

namespace {

using namespace Varnel;
using namespace Varnel::Data;

void FillLargeProfile(UserData& u) {
    for (int i = 0; i < 500; ++i) {
        // The remainders vary the fields yet give the same data in each run: item 50 gets 121, 11,
        // 3, quality 3 and true, and the flag is true for 10 of the 500.
        u.equipmentList.push_back(std::make_shared<Equipment>(
            101 + i % 30, 1 + i % 20, 1 + i % 6, static_cast<EquipQuality>(1 + i % 6), i % 50 == 0));
    }
    for (int i = 0; i < 200; ++i) {
        // The first two records are chests with ids 9001 and 9002, the others plain ones with ids
        // 1002 to 1199, so no id repeats and the save meets a derived type held by a base pointer.
        int id = i < 2 ? 9001 + i : 1000 + i;
        std::shared_ptr<ShopItemInfoBase> info =
            i < 2 ? std::make_shared<ShopChestInfo>(id) : std::make_shared<ShopItemInfoBase>(id);
        info->lastClaimFreeDate = plat::DateTime(638000000000000000LL + i);
        u.dicShopItemInfos.Add(id, info);
        u.shopCountAndTime.Add(id, std::make_shared<ViewAdFree>(1, plat::DateTime(), 1, plat::DateTime()));
    }
    for (int hero = 1; hero <= 10; ++hero) {
        u.heroCardDic.Add(hero, hero * 3);
        u.heroLevelDic.Add(hero, hero);
        u.allHeroesBonusesUnlockDic[hero].Add(AllHeroAttrType::Attack, true);
    }
    for (int card = 1001; card < 1100; ++card) u.CollectedCardSkills.Add(card, {false, 2, 7});
    // 10 to the 45th is far beyond a 64-bit integer, so the profile holds a truly big number.
    u.coinNum = BIorF(plat::BigInteger::Pow10(45));
}

class SaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        plat::Log::SetLevel(plat::LogLevel::Error);
        // The process id keeps two runs at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("varnel-save-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        player = std::make_unique<DataPlayer>();
        // Comes before Init and the first save, so that both work with the temporary directory.
        player->SetSavePath(dir / DataPlayer::SaveFileName);
        player->Init();
        FillLargeProfile(*player->userData);
        // Leaves a complete file behind, which the load benchmark reads without saving first.
        player->SaveData();
    }
    void TearDown(const benchmark::State&) override {
        player.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::unique_ptr<DataPlayer> player;
};

BENCHMARK_F(SaveFixture, SaveLargeProfile)(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(player->SaveData());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(player->SavePath()));
}

BENCHMARK_F(SaveFixture, LoadLargeProfile)(benchmark::State& state) {
    for (auto _ : state) {
        player->LoadData();
        benchmark::DoNotOptimize(player->userData->equipmentList.size());
    }
}

// The in-memory half of a save, without the disk.
BENCHMARK_F(SaveFixture, SerialiseLargeProfile)(benchmark::State& state) {
    for (auto _ : state) {
        // A new context for each pass, so that nothing recorded in one carries over to the next.
        plat::Archive::Context context;
        auto json = plat::SerialSave(*player->userData, context);
        benchmark::DoNotOptimize(json.dump().size());
    }
}

}  // namespace
