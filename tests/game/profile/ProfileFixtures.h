#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "platform/core/DateTime.h"
#include "platform/engine/GameObject.h"
#include "support/TempFolder.h"

namespace profile_test {

namespace fs = std::filesystem;
using namespace Varnel;
using namespace Varnel::Data;

// Design rows of the cases, set by each test.
class FixtureTables : public ProfileTables {
public:
    std::vector<int> heroes{1, 2, 3};
    int heroMaxLevel = 5;
    std::map<int, std::pair<int, int>> heroCosts{{1, {10, 5}}, {2, {20, 10}}, {3, {30, 15}}, {4, {40, 20}}};
    std::vector<CardRow> cards;
    std::map<int, int> cardLevelNum;
    std::map<int, std::string> equipPart{{101, "Weapon"}, {102, "Ring"}};
    std::map<int, std::pair<int, float>> equipBaseAttr{{101, {1, 10.0f}}, {102, {3, 5.0f}}};
    std::map<std::pair<int, int>, std::vector<std::pair<int, std::vector<int>>>> qualityAttr;
    std::map<int, EquipLevelRow> equipLevels{{1, {100, 2, 100}}, {2, {200, 4, 150}}, {5, {500, 10, 300}}};
    std::map<int, float> qualityMultiple{{1, 1.0f}, {2, 1.5f}, {3, 2.0f}};
    std::map<int, ShopItemRow> shopItems;
    std::map<int, int> dailyTotals;
    std::map<int, std::vector<std::pair<int, int>>> dailyAmounts;
    std::map<int, float> shopGoldMultiple{{1, 1.0f}};
    std::vector<ResearchRow> research;
    std::vector<UpgradeRow> upgrades;
    std::vector<WorkshopRow> workshop;
    std::vector<WorkshopGroupRow> workshopGroups;
    int diverMax = 3;
    std::map<int, std::string> chestRates;

    std::vector<int> GetAllHeroesIds() const override { return heroes; }
    int GetHeroMaxLevel() const override { return heroMaxLevel; }
    std::optional<std::pair<int, int>> GetHeroLevelCost(int level) const override {
        return Find(heroCosts, level);
    }
    std::vector<CardRow> GetAllCards() const override { return cards; }
    std::optional<int> GetCardLevelNum(int level) const override { return Find(cardLevelNum, level); }
    std::optional<std::string> GetEquipPart(int id) const override { return Find(equipPart, id); }
    std::pair<int, float> GetEquipBaseAttr(int id) const override {
        return Find(equipBaseAttr, id).value_or(std::pair<int, float>{0, 0});
    }
    std::vector<std::pair<int, std::vector<int>>> GetEquipUnlockedQualityAttr(int id,
                                                                              int quality) const override {
        return Find(qualityAttr, std::pair{id, quality})
            .value_or(std::vector<std::pair<int, std::vector<int>>>{});
    }
    std::optional<EquipLevelRow> GetEquipLevel(int level) const override { return Find(equipLevels, level); }
    std::optional<float> GetEquipQualityMultiple(int q) const override { return Find(qualityMultiple, q); }
    std::optional<ShopItemRow> GetShopItem(int id) const override { return Find(shopItems, id); }
    std::optional<int> GetDailyShopItemTotalPrice(int id) const override { return Find(dailyTotals, id); }
    std::vector<std::pair<int, int>> GetDailyShopAmountAndWeight(int id) const override {
        return Find(dailyAmounts, id).value_or(std::vector<std::pair<int, int>>{});
    }
    std::optional<float> GetShopGoldMultiple(int level) const override {
        return Find(shopGoldMultiple, level);
    }
    std::vector<ResearchRow> GetAllResearch() const override { return research; }
    std::vector<UpgradeRow> GetUpgradeRows() const override { return upgrades; }
    std::vector<WorkshopRow> GetAllWorkshop() const override { return workshop; }
    std::vector<WorkshopGroupRow> GetAllWorkshopGroups() const override { return workshopGroups; }
    int GetDiverMaxLevel() const override { return diverMax; }
    std::optional<std::string> GetChestNormalRate(int id) const override { return Find(chestRates, id); }

private:
    template <class M, class K>
    static std::optional<typename M::mapped_type> Find(const M& m, const K& k) {
        auto it = m.find(k);
        if (it == m.end()) return std::nullopt;
        return it->second;
    }
};

// Records what the profile does to the world outside it.
class RecordingServices : public ProfileServices {
public:
    std::vector<std::string> events;
    std::vector<std::vector<std::shared_ptr<ItemInfo>>> awards;
    int adNotReady = 0;
    std::map<std::string, float> volumes;
    std::optional<bool> adAnswer;  // nothing: the request stays pending
    std::function<void(bool)> pendingAd;
    std::vector<std::string> adPlacements;
    std::optional<std::array<float, 8>> stats;

    void FireCoinChange() override { events.push_back("coin"); }
    void FireDiamondChange(std::int64_t last, std::int64_t current) override {
        events.push_back("diamond " + std::to_string(last) + " " + std::to_string(current));
    }
    void FireHeroTokenChange(int heroToken) override {
        events.push_back("heroToken " + std::to_string(heroToken));
    }
    void FireTicketSkipAdChange() override { events.push_back("ticket"); }
    void FireUserItemChange(EnumItemType t) override { events.push_back("item " + std::to_string(int(t))); }
    void FireUpdateHeroInfo() override { events.push_back("heroInfo"); }
    void FirePurchaseEnd(int id, bool ok) override {
        events.push_back("purchaseEnd " + std::to_string(id) + (ok ? " ok" : " failed"));
    }
    void FireWatchAdSucceed() override { events.push_back("watchAdSucceed"); }
    void OpenAwardForm(std::vector<std::shared_ptr<ItemInfo>> items,
                       std::shared_ptr<std::vector<ChestEquip>>) override {
        awards.push_back(std::move(items));
    }
    void OpenAdNotReadyForm() override { ++adNotReady; }
    void SetSoundGroupVolume(const std::string& group, float volume) override { volumes[group] = volume; }
    void ShowVideoAd(std::function<void(bool)> answer, const std::string& placement) override {
        adPlacements.push_back(placement);
        if (adAnswer) {
            answer(*adAnswer);
        } else {
            pendingAd = std::move(answer);
        }
    }
    std::optional<std::array<float, 8>> PlayerBattleStats(int) override { return stats; }
    std::string GetText(int wordId) override { return "word" + std::to_string(wordId); }

    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

inline std::vector<nlohmann::json> ReadJsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A profile module on fixture rows, saving into a temporary folder, with the analytics component in a
// scene writing to its file sink.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables = std::make_shared<FixtureTables>();
        services = std::make_shared<RecordingServices>();
        player = MakePlayer();
        analyticsObject = plat::GameObject::Create("GameAnalytics");
        analytics = analyticsObject->AddComponent<GameAnalyticsManager>();
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
    }
    void TearDown() override {
        plat::Object::DestroyImmediate(analyticsObject);
        plat::DateTime::SetClockForTests({});
    }

    std::unique_ptr<DataPlayer> MakePlayer() {
        auto made = std::make_unique<DataPlayer>();
        made->SetSavePath(dir.Path() / DataPlayer::SaveFileName);
        made->SetTables(tables);
        made->SetServices(services);
        made->Init();
        return made;
    }

    UserData& user() { return *player->userData; }
    fs::path AnalyticsPath() const { return dir.Path() / FileAnalyticsClient::DefaultFileName; }
    std::vector<nlohmann::json> AnalyticsEvents(const std::string& kind) const {
        std::vector<nlohmann::json> found;
        for (auto& line : ReadJsonLines(AnalyticsPath())) {
            if (line["event"] == kind) found.push_back(line);
        }
        return found;
    }
    // Sets the clock the game reads (UTC), for day tests.
    static void SetUtcNow(const plat::DateTime& utc) {
        std::int64_t ticks = utc.Ticks();
        plat::DateTime::SetClockForTests([ticks] { return ticks; });
    }

    TempFolder dir{"varnel-profile"};
    std::shared_ptr<FixtureTables> tables;
    std::shared_ptr<RecordingServices> services;
    std::unique_ptr<DataPlayer> player;
    plat::GameObject* analyticsObject = nullptr;
    GameAnalyticsManager* analytics = nullptr;
};

}  // namespace profile_test
