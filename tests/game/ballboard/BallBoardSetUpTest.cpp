// The ball board's set-up on the real boards, driven through the game's own battle controller: the weight
// strings and their pick, the multiplier roll and its guarantee, the decrease roll, the bonus fence, the
// fence numbering and the upgrade pick. The weights are forced before the set-up so that every rule's
// outcome is exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BallBoardRun.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Event/BallLevelFenceBonusMultipEventArgs.h"
#include "GameMain/Scripts/Event/BalllevelAddFenceMultiEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelAreaSplitManager.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/BallSpawnManager.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/PhysicsLayers.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/framework/event/EventPool.h"

namespace {

using Varnel::BallLevelManager;
using Varnel::EntityFence;
using Varnel::FenceType;

// Board 1's fences by sibling index (the first child is the bonus fence "MultiFence", inactive unless a
// battle asks for it).
constexpr int Bonus = 0;
const std::vector<int> Multiplying = {3, 6, 7, 8, 11, 14, 15};  // 3 is the moving fence
constexpr int Decrease = 12;
constexpr int HoldUp = 1;

EntityFence* Child(BallLevelManager& board, int index) {
    plat::Transform* fences = board.transform()->FindDeep("Fences");
    return fences ? fences->GetChild(index)->gameObject()->GetComponent<EntityFence>() : nullptr;
}

// What the board looked like after its set-up (the first frame), and the events it fired then.
struct BoardSetUp {
    std::map<int, float> multiplier;  // by fence id, every fence of fenceDic
    std::map<int, std::string> text, bar;
    std::map<int, float> decrease;
    std::map<int, float> upgradeBy;  // addFenceMultiplerCount of every fence
    std::set<int> masked;            // fences whose "FenceMask" is active
    int bonusEvents = 0;
    int upgradeEvents = 0;
    std::vector<int> upgradeList;  // fence ids of the upgrade event's list
    int popUps = 0;
    std::string remainText;
};

struct EventCounter {};

BoardSetUp SetUpBoard(std::function<void(BallLevelManager&)> before, std::uint64_t seed = 11,
                      bool bonus = false, float upgrade = 0.0f, float balls = 5.0f, int frames = 60) {
    BoardSetUp s;
    EventCounter owner;
    bool seen = false;
    BallBoardRunOptions o;
    o.seed = seed;
    o.mapId = 1;
    o.balls = balls;
    o.drop = false;
    o.bonusMultiplier = bonus;
    o.upgradeMultiplierCount = upgrade;
    o.maxFrames = frames;
    o.beforeSetUp = [&](BallLevelManager& board) {
        plat::EventPool* pool = Varnel::GameEntry::Event();
        pool->Subscribe(Varnel::BallLevelFenceBonusMultipEventArgs::EventId,
                        plat::EventHandler::Bind(&owner, "bonus",
                                                 [&s](void*, plat::GameEventArgs&) { ++s.bonusEvents; }));
        pool->Subscribe(Varnel::BalllevelAddFenceMultiEventArgs::EventId,
                        plat::EventHandler::Bind(&owner, "upgrade", [&s](void*, plat::GameEventArgs& e) {
                            ++s.upgradeEvents;
                            auto* a = dynamic_cast<Varnel::BalllevelAddFenceMultiEventArgs*>(&e);
                            if (a && a->FenceList)
                                for (EntityFence* f : *a->FenceList)
                                    s.upgradeList.push_back(f->currentFenceId);
                        }));
        if (before) before(board);
    };
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        BallLevelManager* board = phase.Board();
        if (seen || !board) return;
        seen = true;
        for (const auto& [id, f] : board->fenceDic()) {
            s.multiplier[id] = f->ballSpawnMultiplier;
            s.text[id] = FenceText(*f);
            s.bar[id] = FenceBar(*f);
            s.decrease[id] = f->decreaseBallNum;
            s.upgradeBy[id] = f->addFenceMultiplerCount;
            if (f->mask() && f->mask()->gameObject()->activeSelf()) s.masked.insert(id);
        }
        if (plat::Transform* t = board->transform()->FindDeep("RemainBallsText"))
            if (auto* text = t->gameObject()->GetComponentInChildren<plat::WorldText>(true))
                s.remainText = text->text();
    };
    BallBoardRunResult r = RunBallBoard(o);
    EXPECT_TRUE(seen) << "the board was set up";
    s.popUps = r.popUpsShown;
    if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(&owner);
    return s;
}

// Every multiplying fence (and the bonus fence) given a fixed roll.
std::function<void(BallLevelManager&)> Rolls(std::map<int, std::string> weights, std::string rest = "2_1") {
    return [weights, rest](BallLevelManager& board) {
        for (int i : Multiplying) {
            auto it = weights.find(i);
            Child(board, i)->randomMultipleWeight = it == weights.end() ? rest : it->second;
        }
    };
}

std::vector<int> Raised(const BoardSetUp& s, const std::map<int, float>& rolled) {
    std::vector<int> ids;
    for (const auto& [id, m] : rolled) {
        auto it = s.multiplier.find(id);
        if (it != s.multiplier.end() && it->second != m) ids.push_back(id);
    }
    return ids;
}

TEST(BallBoardSetUp, WeightStringsReadInFirstListingOrderWithTheLastWeight) {
    struct Case {
        std::string weights;
        std::vector<std::pair<int, int>> read;
        bool logged;
    } cases[] = {
        {"4_60|5_35|6_10|7_3|8_1", {{4, 60}, {5, 35}, {6, 10}, {7, 3}, {8, 1}}, false},
        {"3_10|4_5|3_20", {{3, 20}, {4, 5}}, false},
        {"2_1", {{2, 1}}, false},
        {"", {}, false},
        {"x_1|5_2|6", {{5, 2}}, true},
        {"7_0|8_4", {{7, 0}, {8, 4}}, false},
    };
    for (const Case& c : cases) {
        plat::LogCapture log;
        std::vector<std::pair<int, int>> read;
        for (const auto& [value, weight] : BallLevelManager::ParseWeightString(c.weights))
            read.emplace_back(value, weight);
        EXPECT_EQ(read, c.read) << "'" << c.weights << "'";
        EXPECT_EQ(log.Contains("no value_weight pair"), c.logged) << "'" << c.weights << "'";
    }
}

// r is the pick's one draw, uniform in [0, total): "4_60|5_35|6_10|7_3|8_1" answers 4 for r 0-59, 5 for
// 60-94, 6 for 95-104, 7 for 105-107 and 8 for 108. An entry of weight 0 never comes up; a string
// without a positive weight is logged and answers 1.
TEST(BallBoardSetUp, AWeightedPickAnswersTheValueOfTheBandItsDrawFallsIn) {
    struct Case {
        std::string weights;
        int total;
        std::vector<std::pair<int, int>> bands;  // (first r above the band, value)
    } cases[] = {
        {"4_60|5_35|6_10|7_3|8_1", 109, {{60, 4}, {95, 5}, {105, 6}, {108, 7}, {109, 8}}},
        {"2_0|3_5|9_0|4_5", 10, {{5, 3}, {10, 4}}},
        {"6_1", 1, {{1, 6}}},
        {"2_2|2_1|5_1", 2, {{1, 2}, {2, 5}}},
    };
    for (const Case& c : cases) {
        std::map<int, int> seen;
        for (std::uint64_t seed = 1; seed <= 600; ++seed) {
            plat::Random::SeedGlobal(seed);
            const int r = Varnel::RandomUtility::RandomInt(0, c.total);
            plat::Random::SeedGlobal(seed);
            const int value = BallLevelManager::GetRandomFenceMultiple(c.weights);
            int expected = -1;
            for (const auto& [end, v] : c.bands) {
                if (r < end) {
                    expected = v;
                    break;
                }
            }
            ASSERT_EQ(value, expected) << "'" << c.weights << "', draw " << r;
            ++seen[value];
        }
        EXPECT_EQ(seen.size(), c.bands.size()) << "'" << c.weights << "': every band came up";
    }
    for (std::string bad : {"", "3_0|4_0", "junk"}) {
        plat::LogCapture log;
        EXPECT_EQ(BallLevelManager::GetRandomFenceMultiple(bad), 1) << "'" << bad << "'";
        EXPECT_TRUE(log.Contains("has no entry with a positive weight")) << "'" << bad << "'";
    }
}

// Each multiplying fence but the bonus fence rolls its own weights, shows "x{n}" and the bar of its
// multiplier (8 for 8 and more); each decrease fence rolls its count and shows "-{n}". Two high rolls
// leave the guarantee nothing to do.
TEST(BallBoardSetUp, EachFenceRollsItsOwnWeightsAndShowsTheResult) {
    BoardSetUp s = SetUpBoard(
        [](BallLevelManager& board) {
            Rolls({{3, "6_1"}, {6, "9_1"}, {7, "3_1|5_0"}, {8, "2_1"}})(board);
            Child(board, Decrease)->randomDecreaseWeight = "4_0|3_7";
        },
        11, true);
    EXPECT_EQ(s.multiplier[3], 6.0f) << "the moving fence rolls too";
    EXPECT_EQ(s.text[3], "x6");
    EXPECT_EQ(s.bar[3], "ui_tiao_6");
    EXPECT_EQ(s.multiplier[6], 9.0f);
    EXPECT_EQ(s.text[6], "x9");
    EXPECT_EQ(s.bar[6], "ui_tiao_8");
    EXPECT_EQ(s.multiplier[7], 3.0f);
    EXPECT_EQ(s.text[7], "x3");
    EXPECT_EQ(s.bar[7], "ui_tiao_3");
    for (int i : {8, 11, 14, 15}) {
        EXPECT_EQ(s.multiplier[i], 2.0f) << "fence " << i;
        EXPECT_EQ(s.text[i], "x2") << "fence " << i;
        EXPECT_EQ(s.bar[i], "ui_tiao_2") << "fence " << i;
    }
    ASSERT_TRUE(s.multiplier.count(Bonus)) << "the bonus fence is shown and numbered";
    EXPECT_EQ(s.multiplier[Bonus], 2.0f) << "the bonus fence keeps its template multiplier";
    EXPECT_EQ(s.bonusEvents, 1);
    EXPECT_EQ(s.decrease[Decrease], 3.0f);
    EXPECT_EQ(s.text[Decrease], "-3");
    EXPECT_EQ(s.text[HoldUp], "10") << "a hold-up fence shows its capacity";
    EXPECT_EQ(s.remainText, "5") << "the balls to drop";
}

// The guarantee on a board of seven fences or more: while fewer than two candidates (multiplying and
// moving fences, the bonus fence included) stand at x4 or more, the lowest of the others, equal ones in
// fence order, are raised to a pick of "4_60|5_35|6_10|7_3|8_1" until two stand there.
TEST(BallBoardSetUp, TheGuaranteeRaisesTheLowestMultipliersUntilTwoAreHigh) {
    struct Case {
        const char* name;
        std::map<int, std::string> weights;  // the others roll 2
        bool bonus;
        std::vector<int> raised;
    } cases[] = {
        {"none high: the first two of the lowest", {}, false, {3, 6}},
        {"lowest first, whatever their order", {{3, "3_1"}, {6, "3_1"}, {7, "3_1"}}, false, {8, 11}},
        {"a 3 is raised after the 2s", {{3, "3_1"}, {6, "2_1"}}, false, {6, 7}},
        {"one high: one more", {{8, "5_1"}}, false, {3}},
        {"one at exactly 4: one more", {{3, "4_1"}}, false, {6}},
        {"two high: nothing", {{6, "4_1"}, {14, "7_1"}}, false, {}},
        {"the bonus fence is a candidate", {}, true, {0, 3}},
        {"every candidate low but one kind",
         {{3, "3_1"}, {6, "3_1"}, {7, "3_1"}, {8, "3_1"}, {11, "3_1"}, {14, "3_1"}},
         false,
         {15, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, float> rolled;
        for (int i : Multiplying) {
            auto it = c.weights.find(i);
            rolled[i] = it == c.weights.end() ? 2.0f : static_cast<float>(std::stoi(it->second));
        }
        if (c.bonus) rolled[Bonus] = 2.0f;
        BoardSetUp s = SetUpBoard(Rolls(c.weights), 11, c.bonus);
        std::vector<int> raised = Raised(s, rolled);
        std::vector<int> expected = c.raised;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(raised, expected);
        for (int id : raised) {
            EXPECT_GE(s.multiplier[id], 4.0f) << "fence " << id;
            EXPECT_LE(s.multiplier[id], 8.0f) << "fence " << id;
            const int m = static_cast<int>(s.multiplier[id]);
            EXPECT_EQ(s.text[id], "x" + std::to_string(m)) << "fence " << id;
            EXPECT_EQ(s.bar[id], "ui_tiao_" + std::to_string(m)) << "fence " << id;
        }
    }
}

// The guarantee by the number of fences (of every kind) the board holds: 5 or 6 raise one random
// candidate when none is high, 4 or fewer nothing. Fences are taken away before the set-up.
TEST(BallBoardSetUp, TheGuaranteeOnSmallBoardsRaisesOneOrNone) {
    struct Case {
        int fences;
        int raised;
    } cases[] = {{4, 0}, {5, 1}, {6, 1}, {7, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fences);
        // Kept: hold-up 1, then the multiplying fences 3, 6, 7 and 8, then rebound 2 and 5 as needed.
        std::vector<int> kept = {1, 3, 6, 7, 8, 2, 5};
        kept.resize(c.fences);
        std::set<int> keep(kept.begin(), kept.end());
        std::map<int, float> rolled;
        for (int i : {3, 6, 7, 8})
            if (keep.count(i)) rolled[i] = 2.0f;
        std::set<int> raisedAt;
        for (std::uint64_t seed : {11u, 12u, 13u, 14u, 15u, 16u}) {
            BoardSetUp s = SetUpBoard(
                [&](BallLevelManager& board) {
                    Rolls({})(board);
                    plat::Transform* fences = board.transform()->FindDeep("Fences");
                    for (int i = 1; i < fences->childCount(); ++i)
                        if (!keep.count(i)) fences->GetChild(i)->gameObject()->SetActive(false);
                },
                seed);
            ASSERT_EQ(static_cast<int>(s.multiplier.size()), c.fences);
            std::vector<int> raised = Raised(s, rolled);
            EXPECT_EQ(static_cast<int>(raised.size()), c.raised) << "seed " << seed;
            if (c.raised == 1 && raised.size() == 1) raisedAt.insert(raised[0]);
        }
        if (c.raised == 1) EXPECT_GT(raisedAt.size(), 1u) << "the one raised is drawn among the candidates";
    }
}

// Fence ids are the sibling indices of the active fences; an inactive one has none.
TEST(BallBoardSetUp, FencesAreNumberedByTheirPlaceAndOnlyWhileActive) {
    BoardSetUp s = SetUpBoard([](BallLevelManager& board) {
        board.transform()->FindDeep("Fences")->GetChild(4)->gameObject()->SetActive(false);
    });
    std::vector<int> ids;
    for (const auto& [id, m] : s.multiplier) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(s.bonusEvents, 0) << "no bonus fence unless the battle asks for it";
}

// The upgrade pick: up to three of the unmasked multiplying fences (never the bonus fence), each once;
// each picked fence carries the upgrade count and gets one pop-up; the event comes also with an empty
// list, and not at all without an upgrade.
TEST(BallBoardSetUp, TheUpgradePicksUpToThreeUnmaskedMultiplyingFences) {
    struct Case {
        const char* name;
        float upgrade;
        std::set<int> masked;  // multiplying fences given an active mask
        bool bonus;
        int events;
        std::size_t picks;
    } cases[] = {
        {"no upgrade", 0.0f, {}, false, 0, 0},
        {"seven candidates: three", 2.0f, {}, false, 1, 3},
        {"two candidates: both", 3.0f, {3, 6, 7, 8, 11}, true, 1, 2},
        {"no candidate: an empty list", 2.0f, {3, 6, 7, 8, 11, 14, 15}, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> pickedAt;
        for (std::uint64_t seed : {11u, 12u, 13u, 14u}) {
            BoardSetUp s = SetUpBoard(
                [&](BallLevelManager& board) {
                    for (int i : c.masked) Child(board, i)->mask()->gameObject()->SetActive(true);
                },
                seed, c.bonus, c.upgrade);
            EXPECT_EQ(s.upgradeEvents, c.events);
            EXPECT_EQ(s.upgradeList.size(), c.picks);
            std::set<int> distinct(s.upgradeList.begin(), s.upgradeList.end());
            EXPECT_EQ(distinct.size(), c.picks) << "each fence once";
            EXPECT_EQ(s.popUps, static_cast<int>(c.picks)) << "one pop-up per picked fence";
            for (const auto& [id, by] : s.upgradeBy) {
                const bool picked = distinct.count(id) > 0;
                EXPECT_EQ(by, picked ? c.upgrade : 0.0f) << "fence " << id;
                if (picked) {
                    EXPECT_NE(id, Bonus);
                    EXPECT_FALSE(c.masked.count(id)) << "fence " << id << " is masked";
                    EXPECT_TRUE(std::count(Multiplying.begin(), Multiplying.end(), id)) << "fence " << id;
                }
            }
            pickedAt.insert(distinct.begin(), distinct.end());
        }
        if (c.picks == 3) EXPECT_GT(pickedAt.size(), 3u) << "the picks are drawn";
        if (c.picks == 2) EXPECT_EQ(pickedAt, (std::set<int>{14, 15}));
    }
}

// The re-roll (the board's own entry for a later roll): every roll and the guarantee run again from the
// weights the fences hold then.
TEST(BallBoardSetUp, TheReRollRollsEveryFenceAgain) {
    std::map<int, float> multiplier, decrease;
    std::map<int, std::string> text;
    bool rerolled = false;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 5;
    o.drop = false;
    o.maxFrames = 30;
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        BallLevelManager* board = phase.Board();
        if (rerolled || !board) return;
        rerolled = true;
        Rolls({}, "5_1")(*board);
        Child(*board, Decrease)->randomDecreaseWeight = "4_1";
        board->HandleBallLevelChangeFenceMultiple();
        for (const auto& [id, f] : board->fenceDic()) {
            multiplier[id] = f->ballSpawnMultiplier;
            decrease[id] = f->decreaseBallNum;
            text[id] = FenceText(*f);
        }
    };
    RunBallBoard(o);
    ASSERT_TRUE(rerolled);
    for (int i : Multiplying) {
        EXPECT_EQ(multiplier[i], 5.0f) << "fence " << i;
        EXPECT_EQ(text[i], "x5") << "fence " << i;
    }
    EXPECT_EQ(decrease[Decrease], 4.0f);
    EXPECT_EQ(text[Decrease], "-4");
}

// The dropper: the held finger moves the hand along the board, clamped to [left bound + 0.5, right bound
// - 0.2], turned to -90 with its number upright; the first hold drops the board's balls one by one from
// the spawn point, each with no speed and no fence, counting the number down to 0, then says the drop
// is over. A finger not held moves nothing.
TEST(BallBoardSetUp, TheHeldFingerMovesTheClampedHandAndDropsEveryBallOnce) {
    struct Drop {
        plat::Vector2 at;
        float speed;
        int fenceId;
        bool begin;
        bool listed;
    };
    std::vector<Drop> drops;
    std::vector<std::string> remainTexts;
    float left = 0, right = 0, handY = 0;
    std::map<std::string, float> handAt;  // where the hand stood after each finger
    float handTurn = 0, textTurn = 0;
    bool released = false;
    EventCounter owner;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 4;
    o.drop = false;
    o.maxFrames = 2400;
    o.beforeSetUp = [&](BallLevelManager&) {
        Varnel::GameEntry::Event()->Subscribe(
            Varnel::SpawnBallEventArgs::EventId,
            plat::EventHandler::Bind(&owner, "drop", [&](void*, plat::GameEventArgs& e) {
                auto* s = dynamic_cast<Varnel::SpawnBallEventArgs*>(&e);
                if (s && s->CurrentFenceId < 0)
                    drops.push_back({s->StartPos, s->Speed, s->CurrentFenceId, s->IsBegin,
                                     s->ReboundFenceIdList != nullptr});
            }));
    };
    int frame = 0;
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        BallLevelManager* board = phase.Board();
        plat::Camera* cam = plat::Camera::main();
        if (!board || !cam) return;
        plat::Transform* hand = board->transform()->FindDeep("HandParent");
        plat::Transform* text = board->transform()->FindDeep("RemainBallsText");
        auto* remain = text->gameObject()->GetComponentInChildren<plat::WorldText>(true);
        if (remainTexts.empty() || remainTexts.back() != remain->text())
            remainTexts.push_back(remain->text());
        left = board->leftBoundsPosX();
        right = board->rightBoundsPosX();
        // Each finger is queued for the next frame; what it did is read a frame later.
        struct Finger {
            const char* name;
            float x;
            bool held;
        };
        static const Finger fingers[] = {{"not held", -50.0f, false},
                                         {"far left", -50.0f, true},
                                         {"far right", 50.0f, true},
                                         {"inside", 0.3f, true},
                                         {"let go", 2.0f, false}};
        const int k = frame / 3;
        if (k > 0 && k <= 5 && frame % 3 == 0) handAt[fingers[k - 1].name] = hand->position().x;
        if (frame == 13) {
            handTurn = hand->eulerAngles().z;
            textTurn = text->localEulerAngles().z;
        }
        if (k < 5) {
            handY = hand->position().y;
            plat::Vector3 s = cam->WorldToScreenPoint({fingers[k].x, handY, 0.0f});
            plat::Input::QueuePointer({s.x, s.y}, fingers[k].held);
        }
        released = board->hasReleasedBalls();
        ++frame;
    };
    plat::LogCapture log;
    BallBoardRunResult r = RunBallBoard(o);
    ASSERT_TRUE(r.reachedBoard);
    EXPECT_FALSE(log.Contains("misses a named part"));
    EXPECT_FALSE(log.Contains("has no LevelBounds box"));
    EXPECT_FALSE(log.Contains("has no child")) << "every fence finds its parts";
    EXPECT_FALSE(log.Contains("finds no object tagged BallLevelBounds"));
    const float start = handAt["not held"];
    EXPECT_FLOAT_EQ(handAt["far left"], left + 0.5f);
    EXPECT_FLOAT_EQ(handAt["far right"], right - 0.2f);
    EXPECT_NEAR(handAt["inside"], 0.3f, 1e-3f);
    EXPECT_NEAR(handAt["let go"], 0.3f, 1e-3f) << "a finger not held moves nothing";
    EXPECT_NE(start, left + 0.5f) << "before the first hold the hand stands where the board put it";
    EXPECT_NEAR(std::fmod(handTurn + 360.0f, 360.0f), 270.0f, 1e-3f);
    EXPECT_NEAR(textTurn, 90.0f, 1e-3f);
    ASSERT_EQ(drops.size(), 4u) << "every ball of the board once, and only once";
    for (const Drop& d : drops) {
        EXPECT_EQ(d.speed, 0.0f);
        EXPECT_EQ(d.fenceId, -1);
        EXPECT_FALSE(d.begin);
        EXPECT_FALSE(d.listed);
    }
    EXPECT_EQ(remainTexts, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    EXPECT_TRUE(released);
    EXPECT_TRUE(r.completed) << "the board ends after its drop";
    EXPECT_TRUE(r.boardForgotten) << "an ended board is no longer the current one";
    if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(&owner);
}

// A mirrored board turns every fence's number and icon, and the bonus fence's two texts, back, so that
// they read normally; a plain board leaves them as they are.
TEST(BallBoardSetUp, AMirroredBoardTurnsEveryTextAndIconBack) {
    std::set<bool> kinds;
    for (std::uint64_t seed : {3u, 4u, 5u, 6u, 8u, 9u}) {
        bool mirrored = false, looked = false;
        std::vector<std::string> backwards;
        BallBoardRunOptions o;
        o.seed = seed;
        o.mapId = 1;
        o.balls = 1;
        o.drop = false;
        o.bonusMultiplier = true;
        o.maxFrames = 5;
        o.probe = [&](Varnel::BallLevelPhase& phase, double) {
            BallLevelManager* board = phase.Board();
            if (looked || !board) return;
            looked = true;
            mirrored = board->IsMirrored();
            for (const auto& [id, f] : board->fenceDic()) {
                for (const char* part : {"Num", "FenceMask/Icon", "BonusText", "BonusText2"}) {
                    plat::Transform* t = f->transform()->Find(part);
                    if (!t && std::string(part).rfind("Bonus", 0) == 0 && id != Bonus) continue;
                    if (!t || t->lossyScale().x < 0.0f) backwards.push_back(std::to_string(id) + " " + part);
                }
            }
        };
        RunBallBoard(o);
        ASSERT_TRUE(looked);
        EXPECT_TRUE(backwards.empty()) << "seed " << seed << (mirrored ? " (mirrored)" : "") << ": "
                                       << (backwards.empty() ? "" : backwards.front()) << " reads backwards";
        kinds.insert(mirrored);
        if (kinds.size() == 2) break;
    }
    EXPECT_EQ(kinds.size(), 2u) << "the seeds gave no mirrored (or no plain) board";
}

// The area split of a real board: a rows x columns grid over the split box, numbered from 1 row by row
// from the bottom left, the right and top edges belonging to the last column and row, -1 outside; each
// area's centre, and each area bound to the layer "AreaLayer{n}". Rows and columns below 1 count as 1.
TEST(BallBoardParts, TheAreaSplitNumbersItsGridFromTheBottomLeft) {
    struct Case {
        int rows, columns;  // as set before the set-up (0: the template's)
        int expectRows, expectColumns;
    } cases[] = {{0, 0, 3, 4}, {2, 5, 2, 5}, {0, 6, 1, 6}, {-3, 2, 1, 2}, {2, 0, 2, 1}, {3, 1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rows) + "x" + std::to_string(c.columns));
        bool looked = false;
        BallBoardRunOptions o;
        o.seed = 11;
        o.mapId = 1;
        o.balls = 1;
        o.drop = false;
        o.maxFrames = 5;
        o.beforeSetUp = [&](BallLevelManager& board) {
            auto* split = board.gameObject()->GetComponent<Varnel::BallLevelAreaSplitManager>();
            ASSERT_NE(split, nullptr);
            if (c.rows || c.columns) {
                split->rowCount = c.rows;
                split->columnCount = c.columns;
            }
        };
        o.probe = [&](Varnel::BallLevelPhase& phase, double) {
            BallLevelManager* board = phase.Board();
            if (looked || !board) return;
            looked = true;
            auto* split = board->gameObject()->GetComponent<Varnel::BallLevelAreaSplitManager>();
            const plat::Bounds b = split->areaSplitBox.get()->bounds();
            const float left = b.min().x, right = b.max().x, bottom = b.min().y, top = b.max().y;
            const int rows = c.expectRows, columns = c.expectColumns;
            const float w = (right - left) / columns, h = (top - bottom) / rows;
            EXPECT_EQ(split->allAreaCount(), rows * columns);
            ASSERT_EQ(static_cast<int>(split->areaLayerMapping().size()), rows * columns);
            for (const auto& [n, layer] : split->areaLayerMapping()) {
                EXPECT_EQ(plat::PhysicsLayers::LayerToName(layer), "AreaLayer" + std::to_string(n));
                EXPECT_EQ(layer, 19 + n) << "the area layers are named from layer 20 on";
            }
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    const int n = column + 1 + row * columns;
                    const plat::Vector2 centre = split->GetAreaCenter(n);
                    EXPECT_NEAR(centre.x, left + (column + 0.5f) * w, 1e-4f) << "area " << n;
                    EXPECT_NEAR(centre.y, bottom + (row + 0.5f) * h, 1e-4f) << "area " << n;
                    EXPECT_EQ(split->GetAreaNumber(centre), n);
                    // Just inside its lower-left corner.
                    EXPECT_EQ(split->GetAreaNumber({left + column * w + 1e-3f, bottom + row * h + 1e-3f}), n);
                }
            }
            EXPECT_EQ(split->GetAreaNumber({left, bottom}), 1) << "the corner is in";
            EXPECT_EQ(split->GetAreaNumber({right, top}), rows * columns)
                << "the top right edge is the last area";
            EXPECT_EQ(split->GetAreaNumber({right, bottom}), columns);
            EXPECT_EQ(split->GetAreaNumber({left, top}), 1 + (rows - 1) * columns);
            for (plat::Vector2 out :
                 {plat::Vector2{left - 0.01f, bottom + h * 0.5f}, plat::Vector2{right + 0.01f, bottom},
                  plat::Vector2{left, bottom - 0.01f}, plat::Vector2{left, top + 0.01f}}) {
                EXPECT_EQ(split->GetAreaNumber(out), -1) << out.x << ", " << out.y;
                EXPECT_FALSE(split->IsPointInBounds(out));
            }
            EXPECT_TRUE(split->IsPointInBounds({right, top}));
            for (int n : {0, -1, rows * columns + 1}) {
                EXPECT_EQ(split->GetAreaCenter(n).x, 0.0f) << "area " << n;
                EXPECT_EQ(split->GetAreaCenter(n).y, 0.0f) << "area " << n;
            }
        };
        RunBallBoard(o);
        EXPECT_TRUE(looked);
    }
}

// The spawn queue: at most 15 balls a frame, the front request first, a fraction counting as one more
// ball; each ball with the request's place, speed, rebound list and fence. (A fraction left in the
// frame's budget counts whole too: after the 2.5 the third request gets 11 balls of a budget of 10.5,
// then 10 for its 9.5 left, 21 for 20. Nothing in the game queues spawns.)
TEST(BallBoardParts, TheSpawnQueueSpreadsLargeSpawnsOverFrames) {
    struct Spawn {
        int frame;
        int fenceId;
        plat::Vector2 at;
        float speed;
        std::vector<int> rebound;
    };
    std::vector<Spawn> spawns;
    int frame = 0, begins = 0;
    bool queued = false;
    EventCounter owner;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 1;
    o.drop = false;
    o.maxFrames = 12;
    o.beforeSetUp = [&](BallLevelManager&) {
        Varnel::GameEntry::Event()->Subscribe(
            Varnel::SpawnBallEventArgs::EventId,
            plat::EventHandler::Bind(&owner, "spawn", [&](void*, plat::GameEventArgs& e) {
                auto* s = dynamic_cast<Varnel::SpawnBallEventArgs*>(&e);
                if (!s || s->CurrentFenceId < 100) return;
                if (s->IsBegin) ++begins;
                spawns.push_back({frame, s->CurrentFenceId, s->StartPos, s->Speed,
                                  s->ReboundFenceIdList ? *s->ReboundFenceIdList : std::vector<int>{-9}});
            }));
    };
    o.probe = [&](Varnel::BallLevelPhase& phase, double) {
        ++frame;
        BallLevelManager* board = phase.Board();
        if (queued || !board) return;
        queued = true;
        auto* queue = board->gameObject()->GetComponent<Varnel::BallSpawnManager>();
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->maxBallsPerFrame, 15.0f);
        queue->RequestBallSpawn({0.5f, 1.0f}, 32.0f, -2.0f, {3, 7}, 101);
        queue->RequestBallSpawn({-0.5f, 2.0f}, 2.5f, -1.0f, {}, 102);
        queue->RequestBallSpawn({0.0f, 3.0f}, 20.0f, 0.0f, {8}, 103);
        EXPECT_EQ(queue->QueuedRequests(), 3u);
    };
    RunBallBoard(o);
    ASSERT_TRUE(queued);
    std::map<int, std::map<int, int>> perFrame;  // frame -> fence -> balls
    for (const Spawn& s : spawns) ++perFrame[s.frame][s.fenceId];
    std::vector<std::map<int, int>> frames;
    for (const auto& [f, counts] : perFrame) frames.push_back(counts);
    // 15 | 15 | 2 of the first, then 2.5 (three balls) of the second, 10.5 (11) of the third | 9.5 (10).
    EXPECT_EQ(begins, 0) << "no queued ball is a ball of the battle's start";
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], (std::map<int, int>{{101, 15}}));
    EXPECT_EQ(frames[1], (std::map<int, int>{{101, 15}}));
    EXPECT_EQ(frames[2], (std::map<int, int>{{101, 2}, {102, 3}, {103, 11}}));
    EXPECT_EQ(frames[3], (std::map<int, int>{{103, 10}}));
    for (const Spawn& s : spawns) {
        SCOPED_TRACE(s.fenceId);
        const Spawn& want = s.fenceId == 101   ? Spawn{0, 101, {0.5f, 1.0f}, -2.0f, {3, 7}}
                            : s.fenceId == 102 ? Spawn{0, 102, {-0.5f, 2.0f}, -1.0f, {}}
                                               : Spawn{0, 103, {0.0f, 3.0f}, 0.0f, {8}};
        EXPECT_EQ(s.at.x, want.at.x);
        EXPECT_EQ(s.at.y, want.at.y);
        EXPECT_EQ(s.speed, want.speed);
        EXPECT_EQ(s.rebound, want.rebound);
    }
    if (plat::EventPool* pool = Varnel::GameEntry::Event()) pool->UnsubscribeOwner(&owner);
}

// The battle's queue of boards: each entry is a draw over the chapter's board weights, a board taken with
// the chance of its weight; a weight of 0 or less never draws, and the weight of id -1 draws no board (the
// queue is shorter by it). Without a positive weight the queue is empty.
TEST(BallBoardParts, TheBattlesQueueOfBoardsDrawsEachBoardByItsWeight) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> weights;  // board id, weight
        int total;
        std::vector<std::pair<int, int>> bands;  // draws below `end` take `id` (-1: none)
    } cases[] = {
        {"three boards, one of weight 0", {{3, 1}, {5, 0}, {7, 3}, {2, 2}}, 6, {{1, 3}, {4, 7}, {6, 2}}},
        {"a weight for no board", {{4, 2}, {-1, 3}}, 5, {{2, 4}, {5, -1}}},
        {"one board, a negative weight", {{6, -2}, {9, 4}}, 4, {{4, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plat::OrderedDictionary<int, int> weights;
        for (const auto& [id, w] : c.weights) weights.TryAdd(id, w);
        std::set<int> seen;
        for (std::uint64_t seed = 1; seed <= 400; ++seed) {
            plat::Random::SeedGlobal(seed);
            const int r = Varnel::RandomUtility::RandomInt(0, c.total);
            plat::Random::SeedGlobal(seed);
            const std::deque<int> queue = Varnel::BallLevelPhase::RandomSelectLevels(weights, 1);
            int expected = -2;
            for (const auto& [end, id] : c.bands) {
                if (r < end) {
                    expected = id;
                    break;
                }
            }
            ASSERT_NE(expected, -2) << "draw " << r << " beyond the total";
            ASSERT_EQ(queue, expected == -1 ? std::deque<int>{} : std::deque<int>{expected}) << "draw " << r;
            seen.insert(expected);
        }
        EXPECT_EQ(seen.size(), c.bands.size()) << "every band came up";
    }
    plat::OrderedDictionary<int, int> boards;
    for (auto [id, w] : {std::pair{3, 1}, {7, 3}}) boards.TryAdd(id, w);
    plat::Random::SeedGlobal(5);
    const std::deque<int> fifteen = Varnel::BallLevelPhase::RandomSelectLevels(boards, 15);
    ASSERT_EQ(fifteen.size(), 15u) << "one board per draw";
    for (int id : fifteen) EXPECT_TRUE(id == 3 || id == 7) << id;
    for (auto none : {std::vector<std::pair<int, int>>{{-1, 4}}, {{3, 0}, {4, -1}}, {}}) {
        plat::OrderedDictionary<int, int> w;
        for (const auto& [id, weight] : none) w.TryAdd(id, weight);
        EXPECT_TRUE(Varnel::BallLevelPhase::RandomSelectLevels(w, 15).empty());
    }
}

// A battle that enters more boards than its queue holds draws its chapter's queue again; a chapter whose
// weights draw no board at all plays the first board. Each says so in the log.
TEST(BallBoardParts, AnEmptyQueueIsDrawnAgainOrFallsBackToTheFirstBoard) {
    struct Case {
        const char* name;
        int chapter;  // the queue drawn for it, then emptied
        const char* logged;
    } cases[] = {
        {"chapter 1, its queue used up", 1, "Ball board queue is empty: drawing it again for chapter 1."},
        {"no chapter", 0, "Chapter 0 names no ball board with a positive weight: board 1 is used."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> boards;  // what the chapter's weights can draw
        std::size_t left = 99;
        bool drawsNone = false;  // the chapter's weights hold an entry that draws no board
        BallBoardRunOptions o;
        o.seed = 11;
        o.balls = 1;
        o.drop = false;
        o.maxFrames = 3;
        o.beforeEnter = [&](Varnel::BallLevelPhase& phase) {
            auto* wave = Varnel::GameEntry::Data()->GetData<Varnel::Data::DataWave>();
            drawsNone = wave->ParseCupIdStr(c.chapter).ContainsKey(-1);
            phase.SelectLevels(c.chapter);
            for (int id : phase.randomBallLevelQueue()) boards.insert(id);
            phase.SetLevelQueue({});
        };
        o.probe = [&](Varnel::BallLevelPhase& phase, double) { left = phase.randomBallLevelQueue().size(); };
        plat::LogCapture log;
        BallBoardRunResult r = RunBallBoard(o);
        ASSERT_TRUE(r.reachedBoard);
        EXPECT_TRUE(log.Contains(c.logged));
        if (c.chapter == 0) {
            EXPECT_TRUE(boards.empty());
            EXPECT_EQ(r.loadedMapId, 1);
        } else {
            EXPECT_TRUE(boards.count(r.loadedMapId)) << r.loadedMapId;
            const auto full = static_cast<std::size_t>(Varnel::BallLevelPhase::SelectLevelCount - 1);
            if (drawsNone)
                EXPECT_LE(left, full);
            else
                EXPECT_EQ(left, full) << "drawn again in full, less the board taken";
        }
    }
}

// A ball a killed enemy drops floats where it fell (no gravity, no board of its own) and bounces to rest:
// down 0.5 in 0.2 s, then three hops of 0.2, 0.1 and 0.2 / 3, ending 0.5 below where it fell after
// 0.2 + 2 (0.2 + 0.1 + 0.2 / 3) s. It is kept apart from the board's balls.
TEST(BallBoardParts, ADroppedBallFloatsWhereItFellAndBouncesToRest) {
    constexpr plat::Vector2 Fell{1.2f, 2.5f};
    bool sent = false, listedApart = false, boardBall = false;
    double shownAt = -1;
    float gravity = -1, lastX = 0;
    std::vector<std::pair<double, float>> ys;  // seconds since shown, y
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 1;
    o.drop = false;
    o.maxFrames = 120;
    o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
        if (!phase.Board() || t < 0.2) return;
        if (!sent) {
            sent = true;
            phase.SpawnBall(Fell, 0.0f, -1, nullptr, true);
            return;
        }
        if (phase.droppedBallsDic().empty()) return;
        Varnel::EntityBall* ball = phase.droppedBallsDic().begin()->second;
        listedApart = phase.droppedBallsDic().size() == 1;
        boardBall = boardBall || !phase.ballsDic().empty();
        if (shownAt < 0) shownAt = t;
        gravity = ball->rb()->gravityScale();
        lastX = ball->transform()->position().x;
        ys.emplace_back(t - shownAt, ball->transform()->position().y);
    };
    RunBallBoard(o);
    ASSERT_TRUE(sent);
    ASSERT_GT(ys.size(), 60u);
    EXPECT_TRUE(listedApart);
    EXPECT_FALSE(boardBall) << "a dropped ball is no ball of the board";
    EXPECT_EQ(gravity, 0.0f);
    EXPECT_FLOAT_EQ(lastX, Fell.x);
    EXPECT_NEAR(ys.front().second, Fell.y, 0.1f) << "shown where it fell (seen a frame into its fall)";
    const float rest = Fell.y - 0.5f;
    // The top of each hop (the local highs after the first fall) and when the bouncing ends.
    std::vector<float> tops;
    double still = -1;
    for (std::size_t k = 1; k + 1 < ys.size(); ++k) {
        const float y = ys[k].second;
        if (ys[k].first > 0.2 && y > ys[k - 1].second && y >= ys[k + 1].second) tops.push_back(y - rest);
        if (still < 0 && std::fabs(y - rest) < 1e-4f && ys[k].first > 0.9) still = ys[k].first;
    }
    ASSERT_EQ(tops.size(), 3u) << "three hops";
    EXPECT_NEAR(tops[0], 0.2f, 0.01f);
    EXPECT_NEAR(tops[1], 0.1f, 0.01f);
    EXPECT_NEAR(tops[2], 0.2f / 3.0f, 0.01f);
    EXPECT_NEAR(still, 0.2 + 2 * (0.2 + 0.1 + 0.2 / 3.0), 1.5 / 60.0) << "it comes to rest";
    EXPECT_FLOAT_EQ(ys.back().second, rest);
}

// A board ball shown with a speed (a fence's copy falls as fast as the slowed ball) starts with that
// vertical speed, less a kick of 1.5 against it (an impulse, so 1.5 / mass); one shown at rest gets none.
// Both fall under gravity, even on the pooled instance of a dropped ball that floated.
TEST(BallBoardParts, ABoardBallStartsWithItsSpeedLessTheKickOfItsShow) {
    std::map<float, float> firstVy;  // by the speed it was sent with
    std::vector<float> gravity;
    float mass = 0;
    bool sent = false, droppedShown = false;
    BallBoardRunOptions o;
    o.seed = 11;
    o.mapId = 1;
    o.balls = 1;
    o.drop = false;
    o.maxFrames = 40;
    std::set<int> known;
    o.probe = [&](Varnel::BallLevelPhase& phase, double t) {
        Varnel::BallLevelManager* board = phase.Board();
        if (!board || t < 0.2) return;
        const float high = board->transform()->position().y + 30.0f;  // far above the board
        if (!droppedShown) {
            // Two floating dropped balls first, hidden again: their instances go back to the pool.
            if (phase.droppedBallsDic().size() < 2) {
                if (phase.droppedBallsDic().empty() && !sent) {
                    phase.SpawnBall({-1.0f, high}, 0.0f, -1, nullptr, true);
                    phase.SpawnBall({1.0f, high}, 0.0f, -1, nullptr, true);
                }
                sent = true;
                return;
            }
            droppedShown = true;
            phase.HideDroppedBalls();
            sent = false;
            return;
        }
        if (!sent) {
            sent = true;
            phase.SpawnBall({-1.0f, high}, 0.0f, -1, nullptr, false);
            phase.SpawnBall({1.0f, high}, -4.0f, -1, nullptr, false);
            return;
        }
        for (const auto& [id, ball] : phase.ballsDic()) {
            if (!known.insert(id).second) continue;
            const float sentWith = ball->transform()->position().x < 0.0f ? 0.0f : -4.0f;
            firstVy[sentWith] = ball->rb()->velocity().y;
            mass = ball->rb()->mass();
            gravity.push_back(ball->rb()->gravityScale());
        }
    };
    RunBallBoard(o);
    ASSERT_EQ(firstVy.size(), 2u);
    ASSERT_GT(mass, 0.0f);
    // Both fell under the same gravity for the same time since their show.
    EXPECT_NEAR(firstVy[-4.0f] - firstVy[0.0f], -4.0f + 1.5f / mass, 1e-3f);
    EXPECT_EQ(gravity, (std::vector<float>{1.0f, 1.0f}));
}

}  // namespace
