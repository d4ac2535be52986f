/*
 * Gives profile cases a fresh DataPlayer on small design tables, with its effects on the outside
 * world kept where a case can read them. SetUp writes the tables, loads the data modules from
 * them, then builds the player and the analytics component. Calls the player makes on its services
 * end up in RecordingServices as strings, counters and maps, while analytics events go to a
 * JSON-lines file in the temporary folder. The save file lies in that same folder, so a second
 * player from MakePlayer can load what the first one saved.
 */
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

#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Chest/DataChest.h"
#include "GameMain/Scripts/Data/DailyShop/DataDailyShop.h"
#include "GameMain/Scripts/Data/DiverLevel/DataDiverLevel.h"
#include "GameMain/Scripts/Data/Equip/DataEquip.h"
#include "GameMain/Scripts/Data/EquipLevel/DataEquipLevel.h"
#include "GameMain/Scripts/Data/EquipQuality/DataEquipQuality.h"
#include "GameMain/Scripts/Data/Level/DataLevel.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Shop/DataShopItem.h"
#include "GameMain/Scripts/Data/Upgrade/DataUpgrade.h"
#include "GameMain/Scripts/Data/Workshop/DataWorkshop.h"
#include "GameMain/Scripts/Managers/FileAnalyticsClient.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "game/data/DataFixture.h"
#include "platform/core/DateTime.h"
#include "platform/engine/GameObject.h"
#include "support/TempFolder.h"

namespace profile_test {

namespace fs = std::filesystem;
using namespace Varnel;
using namespace Varnel::Data;

// Records what the profile does to the world outside it.
class RecordingServices : public ProfileServices {
public:
    // One string per Fire call, in call order: a name, then the arguments parted by spaces, such
    // as "diamond 5 8". Cases compare this text, so a change of format breaks them.
    std::vector<std::string> events;
    std::vector<std::vector<std::shared_ptr<ItemInfo>>> awards;
    int adNotReady = 0;
    std::map<std::string, float> volumes;
    std::optional<bool> adAnswer;  // nothing: the request stays pending
    // Holds the answer callback when adAnswer is empty, so a case can call it later, as a real ad
    // would. A second request before that replaces the first callback.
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
    // Keeps the item list alone; the chest equipment that comes with it is dropped.
    void OpenAwardForm(std::vector<std::shared_ptr<ItemInfo>> items,
                       std::shared_ptr<std::vector<ChestEquip>>) override {
        awards.push_back(std::move(items));
    }
    void OpenAdNotReadyForm() override { ++adNotReady; }
    void SetSoundGroupVolume(const std::string& group, float volume) override { volumes[group] = volume; }
    // With adAnswer set, the callback runs inside this call, before the requester gets control
    // back. The placement is recorded first in both branches.
    void ShowVideoAd(std::function<void(bool)> answer, const std::string& placement) override {
        adPlacements.push_back(placement);
        if (adAnswer) {
            answer(*adAnswer);
        } else {
            pendingAd = std::move(answer);
        }
    }
    // Returns the same stats whatever id is asked for; left unset, it answers that there are none.
    std::optional<std::array<float, 8>> PlayerBattleStats(int) override { return stats; }
    std::string GetText(int wordId) override { return "word" + std::to_string(wordId); }

    // Counts events that begin with the prefix, since rfind from position 0 can match at the start
    // alone. "item 1" therefore also counts "item 12".
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events) n += e.rfind(prefix, 0) == 0;
        return n;
    }
};

// A file that does not exist gives an empty list, because the stream fails at once. Blank lines
// are skipped; a line that is not valid JSON throws and so fails the case.
inline std::vector<nlohmann::json> ReadJsonLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A profile module on the data modules it reads, loaded from fixture rows (a case changes a table with
// data.Reload<Row, Module>), saving into a temporary folder, with the analytics component in a scene
// writing to its file sink.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows must be in place before Load, which builds the modules from them, and the
        // modules before the player that reads them.
        WriteDesignTables();
        data.Load<DataCharacter, DataCard, DataEquip, DataEquipLevel, DataEquipQuality, DataShopItem,
                  DataDailyShop, DataLevel, DataUpgrade, DataWorkshop, DataDiverLevel, DataChest>();
        // Created before MakePlayer, which hands this pointer to the player.
        services = std::make_shared<RecordingServices>();
        player = MakePlayer();
        analyticsObject = plat::GameObject::Create("GameAnalytics");
        analytics = analyticsObject->AddComponent<GameAnalyticsManager>();
        analytics->SetClient(std::make_unique<FileAnalyticsClient>(AnalyticsPath()));
    }
    void TearDown() override {
        // The component lives in the scene, not in a smart pointer, so it has to be destroyed by
        // hand. The clock is set through a static call and would otherwise carry over into the
        // next test.
        plat::Object::DestroyImmediate(analyticsObject);
        plat::DateTime::SetClockForTests({});
    }

    // Path and services are set before Init. Calling this again in a case gives a second module
    // with its own userData on the same save file; LoadData on it then shows what really reached
    // the disk.
    std::unique_ptr<DataPlayer> MakePlayer() {
        auto made = std::make_unique<DataPlayer>();
        made->SetSavePath(dir.Path() / DataPlayer::SaveFileName);
        made->SetServices(services);
        made->Init();
        return made;
    }

    // The rows every case starts from: heroes 1-3 with five hero levels, two equipment designs (101 a
    // weapon, 102 a ring) with levels 1, 2 and 5 and qualities 1-3, player level 1, three diver levels;
    // the other tables start empty.
    void WriteDesignTables() {
        data.Table<DRCharactor>({{{"Id", "1"}}, {{"Id", "2"}}, {{"Id", "3"}}});
        data.Table<DRCharactorLv>({
            {{"Id", "1"}, {"TokenCost", "10"}, {"CardCost", "5"}},
            {{"Id", "2"}, {"TokenCost", "20"}, {"CardCost", "10"}},
            {{"Id", "3"}, {"TokenCost", "30"}, {"CardCost", "15"}},
            {{"Id", "4"}, {"TokenCost", "40"}, {"CardCost", "20"}},
            {{"Id", "5"}, {"TokenCost", "50"}, {"CardCost", "25"}},
        });
        data.Table<DRMonster>({});
        data.Table<DRCard>({});
        data.Table<DRCardLevel>({});
        data.Table<DREquip>({
            {{"Id", "101"}, {"Part", "Weapon"}, {"BasicAttri", "1_10"}},
            {{"Id", "102"}, {"Part", "Ring"}, {"BasicAttri", "3_5"}},
        });
        data.Table<DREquipSuit>({});
        // Ids are levels and have a gap: level 5 is the third row, so a row's position does not
        // tell its level.
        data.Table<DREquipLevel>({
            {{"Id", "1"}, {"Cost", "100"}, {"BluePrint", "2"}, {"Multiple", "100"}},
            {{"Id", "2"}, {"Cost", "200"}, {"BluePrint", "4"}, {"Multiple", "150"}},
            {{"Id", "5"}, {"Cost", "500"}, {"BluePrint", "10"}, {"Multiple", "300"}},
        });
        data.Table<DREquipQuality>({
            {{"Id", "1"}, {"Multiple", "1"}},
            {{"Id", "2"}, {"Multiple", "1.5"}},
            {{"Id", "3"}, {"Multiple", "2"}},
        });
        data.Table<DREquipQualityAttr>({});
        data.Table<DRShopItem>({});
        data.Table<DRDailyShop>({});
        data.Table<DRLevel>({{{"Id", "1"}, {"ShopGoldMultiple", "1"}}});
        data.Table<DRDungeonEvent>({});
        data.Table<DRBossEvent>({});
        data.Table<DREpisode>({});
        data.Table<DRResearch>({});
        data.Table<DRUpgrade>({});
        data.Table<DRWorkshop>({});
        data.Table<DRWorkshopGroup>({});
        data.Table<DRDiverLevel>({{{"Id", "1"}}, {{"Id", "2"}}, {{"Id", "3"}}});
        data.Table<DRChest>({});
    }

    UserData& user() { return *player->userData; }
    fs::path AnalyticsPath() const { return dir.Path() / FileAnalyticsClient::DefaultFileName; }
    // Reads the file anew on each call and keeps file order, so the result covers the whole case
    // so far and back() is the latest event of that kind.
    std::vector<nlohmann::json> AnalyticsEvents(const std::string& kind) const {
        std::vector<nlohmann::json> found;
        for (auto& line : ReadJsonLines(AnalyticsPath())) {
            if (line["event"] == kind) found.push_back(line);
        }
        return found;
    }
    // Sets the clock the game reads (UTC), for day tests.
    static void SetUtcNow(const plat::DateTime& utc) {
        // The ticks are copied into the lambda, so the clock stands still at this moment until it
        // is set again.
        std::int64_t ticks = utc.Ticks();
        plat::DateTime::SetClockForTests([ticks] { return ticks; });
    }

    DataFixture data;  // first in, last out: the modules outlive the profile
    // Declared before player and so destroyed after it: the save folder is still there while the
    // player goes away.
    TempFolder dir{"varnel-profile"};
    std::shared_ptr<RecordingServices> services;
    std::unique_ptr<DataPlayer> player;
    plat::GameObject* analyticsObject = nullptr;
    GameAnalyticsManager* analytics = nullptr;
};

}  // namespace profile_test
