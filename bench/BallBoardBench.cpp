// The ball board's cost per fixed step on the game's own board: the first board template (walls, floor,
// pegs, every fence with its posts, the cup) and the game's ball template, run by our engine layer, and the
// same shapes in a plain Chipmunk2D space and in a plain Box2D 2.4 world. More balls than one board holds
// get more copies of the board side by side (about 1,000 balls each), so the density stays the game's.
//
// Game rules kept in all three: a falling ball entering a multiplier or moving fence is copied once; a
// rebound fence throws it up; a decrease fence swallows it; hold-up fences are solid and give way for a
// second after catching their capacity (a ball resting on a held ball is held too); a ball leaving the cup
// downwards, swallowed or out of bounds is recycled by moving it (to a pending copy, else to the top), never
// by taking it out of the space. So every measured step sees N live balls.
#include <benchmark/benchmark.h>
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <time.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "BenchClock.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CapsuleCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/CollisionReceiver2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

#ifdef VARNEL_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using namespace plat;

// The plain versions step by the engine's own fixed step, and the clock of the moving fences
// advances by it once a step. Simulated time therefore follows the number of steps, not the speed
// of the machine.
constexpr float Dt = Physics2D::FixedStep;
// These steps run before timing starts, so that the regular grid from InitialBalls has broken up
// and the balls are falling, touching and being recycled when the measuring begins.
constexpr int WarmUpSteps = 150;
constexpr int BallsPerBoard = 1000;
constexpr float BoardSpacing = 8.0f;
// The second for which a hold-up fence gives way is counted in steps, so this number has to follow
// if the fixed step changes.
constexpr int GiveWaySteps = 50;
// Strays are looked for on every 25th step, which means a ball can travel up to 24 more steps
// outside the bounds before it is noticed.
constexpr int BoundsCheckEvery = 25;
constexpr const char* BoardFile = "Assets/GameMain/Res/Prefab/NewBallLevel/BallLevel_001.prefab";
constexpr const char* BallFile = "Assets/GameMain/Entities/UnitBall.prefab";

// HoldUpBall stands apart from the rest: it acts through solid contacts and a count of caught
// balls, while the other kinds act at the moment a ball enters their trigger.
enum class FenceKind { Multiplier, Move, Rebound, DecreaseBall, HoldUpBall };

// ---------------------------------------------------------------- the shared description

struct ShapeDesc {
    enum Type { Circle, Box, Capsule } type = Box;
    float x = 0, y = 0;  // centre: board space for statics, fence space for a fence's parts
    float w = 0, h = 0;  // full size (circle: w is the radius)
    float angle = 0;     // degrees
    float friction = 0.4f, bounce = 0;
    bool sensor = false;
};
// The parts are placed relative to x and y, so the plain versions can put one body at the fence's
// position and move the collider and its posts together.
struct FenceDesc {
    FenceKind kind = FenceKind::Multiplier;
    float x = 0, y = 0;
    int capacity = 10;
    std::vector<ShapeDesc> parts;  // the fence's own collider first, then its posts
};
struct BoardDesc {
    std::vector<ShapeDesc> statics;
    std::vector<FenceDesc> fences;
    ShapeDesc cup;
    float ballRadius = 0.1f, ballFriction = 0.1f, ballBounce = 0.25f, ballMass = 1.0f;
    bool ballFixedRotation = false;
};

// A missing or unreadable file gives the parser nothing to read, and it throws, so a benchmark
// cannot run on an empty board.
nlohmann::json ReadJson(const char* relative) {
    std::ifstream in(std::filesystem::path(VARNEL_CONTENT_DIR) / relative);
    return nlohmann::json::parse(in);
}

// The template with only what the step sees: transforms, colliders and bodies; the game's fence and cup
// components become the benchmark's (same fields that matter), texts and sprites go.
bool KeepComponent(nlohmann::json& c) {
    const std::string type = c.value("type", "");
    if (type == "Varnel.EntityFence") {
        nlohmann::json kept{{"type", "Bench.Fence"}, {"fenceType", c.value("fenceType", "Multiplier")}};
        // The capacity is copied only when the template states one. Otherwise the key stays absent
        // and BenchFence begins with its own default of 10.
        if (c.contains("holdUpBallCapacity")) kept["holdUpBallCapacity"] = c["holdUpBallCapacity"];
        c = kept;
        return true;
    }
    if (type == "Varnel.EntityBallCollector") {
        c = nlohmann::json{{"type", "Bench.Cup"}};
        return true;
    }
    return type == "Transform" || type == "Rigidbody2D" || type == "BoxCollider2D" ||
           type == "CircleCollider2D" || type == "CapsuleCollider2D";
}

// The whole subtree is searched, because a node without physics of its own may still carry the
// transform that places a collider further down. Dropping such a node would shift that collider.
bool HasPhysics(const nlohmann::json& node) {
    for (const auto& c : node.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        if (type.find("Collider2D") != std::string::npos || type == "Rigidbody2D") return true;
    }
    for (const auto& child : node.value("children", nlohmann::json::array()))
        if (HasPhysics(child)) return true;
    return false;
}

// Works in place and downwards. With keepEmptyChildren false, a branch without any collider or
// body is dropped whole; with true it stays as bare transforms, as the ball's trail child does.
// The node passed in is itself never dropped.
void Prune(nlohmann::json& node, bool keepEmptyChildren) {
    if (node.contains("components")) {
        nlohmann::json kept = nlohmann::json::array();
        // The loop takes copies because KeepComponent may replace the object it is given, and the
        // node's own list is overwritten only after the loop has ended.
        for (auto c : node["components"])
            if (KeepComponent(c)) kept.push_back(c);
        node["components"] = kept;
    }
    if (!node.contains("children")) return;
    nlohmann::json kept = nlohmann::json::array();
    for (auto child : node["children"]) {
        if (!keepEmptyChildren && !HasPhysics(child)) continue;
        Prune(child, keepEmptyChildren);
        kept.push_back(child);
    }
    node["children"] = kept;
}

// The file is read and pruned on the first call, then shared by all later boards. Repeated set-ups
// thus measure the making of objects rather than the parsing of JSON.
std::shared_ptr<const nlohmann::json> BoardTemplate() {
    static auto json = [] {
        auto j = std::make_shared<nlohmann::json>(ReadJson(BoardFile));
        Prune(*j, false);
        return std::shared_ptr<const nlohmann::json>(j);
    }();
    return json;
}

// The ball as the game makes it, its trail child included; pooled inactive.
std::shared_ptr<const nlohmann::json> BallTemplate() {
    static auto json = [] {
        auto j = std::make_shared<nlohmann::json>(ReadJson(BallFile));
        // Pruning has to come before Bench.Ball is added, since KeepComponent does not know that
        // type and would throw it out again.
        Prune(*j, true);
        (*j)["components"].push_back({{"type", "Bench.Ball"}});
        (*j)["active"] = false;
        return std::shared_ptr<const nlohmann::json>(j);
    }();
    return json;
}

// Rounds up to whole boards and gives at least one: 500 balls need 1 copy, 2,000 need 2, 2,001
// need 3 and 5,000 need 5.
int BoardCopies(int n) {
    return std::max(1, (n + BallsPerBoard - 1) / BallsPerBoard);
}
// Centres the row of copies on x = 0. Two copies stand at -4 and 4, five at -16, -8, 0, 8 and 16,
// and a single one stays at 0.
float CopyX(int copy, int copies) {
    return (static_cast<float>(copy) - 0.5f * static_cast<float>(copies - 1)) * BoardSpacing;
}

// Sweep of a moving fence: ping-pong across the board at 1 unit a second.
float MoveFenceX(const FenceDesc& f, double t) {
    // For f.x from -2.5 to 2.5 the sweep starts at the fence's own place, moving right. With f.x =
    // 0, u is 0.5 at t = 0, giving x = 0; at t = 1.25 it reaches 1 and x = 2.5; at t = 3.75 it
    // wraps from 2 to 0 and x = -2.5. Position depends on time alone, so no rounding error builds
    // up from step to step.
    constexpr double Span = 2.5;
    double u = std::fmod(t / Span + (f.x + Span) / (2.0 * Span), 2.0);
    double p = u < 1.0 ? u : 2.0 - u;
    return static_cast<float>(-Span + 2.0 * Span * p);
}

// Where new and recycled balls go, the same sequence for all three versions.
struct Spawner {
    // The fixed seed makes runs repeatable, but the sequence also depends on how often Top and
    // Near are called and in what order. An extra draw in one version would send its later balls
    // to other places.
    std::mt19937 rng{777};
    int copies = 1;
    // Draws the board copy first, then x and y within it. The height range lies above the pool of
    // falling balls but below the upper bound of 9, so a ball placed here is not taken for a
    // stray.
    std::pair<float, float> Top() {
        std::uniform_int_distribution<int> copy(0, copies - 1);
        std::uniform_real_distribution<float> x(-3.0f, 3.0f);
        std::uniform_real_distribution<float> y(5.9f, 7.2f);
        float cx = CopyX(copy(rng), copies);
        return {cx + x(rng), y(rng)};
    }
    // The angle covers the upper half circle, so the copy appears level with the original or above
    // it. The centres are 2.2 radii apart where touching balls have 2, so with r = 0.1 the
    // distance is 0.22 and a gap of 0.02 remains.
    std::pair<float, float> Near(float x, float y, float r) {
        std::uniform_real_distribution<float> a(0.0f, 3.14159265f);
        float angle = a(rng);
        return {x + std::cos(angle) * 2.2f * r, y + std::sin(angle) * 2.2f * r};
    }
};

// Where a recycled ball goes: to a copy a fence asked for (falling), else to the top (at rest).
struct Place {
    float x, y, vy;
};
// Hands out the newest request first and removes it, so one request places one ball. The copy gets
// a downward speed because the fences ignore rising balls and it should go on falling like its
// original.
Place NextPlace(std::vector<std::pair<float, float>>& pendingCopies, Spawner& spawner) {
    if (pendingCopies.empty()) {
        auto [x, y] = spawner.Top();
        return {x, y, 0.0f};
    }
    auto [x, y] = pendingCopies.back();
    pendingCopies.pop_back();
    return {x, y, -1.0f};
}

// Start full: a jittered grid over each copy's upper part, apart (never all at one point).
std::vector<std::pair<float, float>> InitialBalls(int n, int copies) {
    std::vector<std::pair<float, float>> out;
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> jitter(-0.02f, 0.02f);
    // Rounded up, so the last copy may get fewer: 2,500 balls on 3 copies give 834, 834 and 832.
    // The test against n in the loops below cuts off the rest, and exactly n places come back.
    int perCopy = (n + copies - 1) / copies;
    for (int c = 0; c < copies; ++c) {
        float cx = CopyX(c, copies);
        int here = 0;
        for (float y = 7.2f; here < perCopy && static_cast<int>(out.size()) < n; y -= 0.24f) {
            // A row holds 28 places, from -3.3 to 3.18. A thousand balls fill 35 rows and 20
            // places of the next, whose height is 7.2 - 35 * 0.24 = -1.2. The jitter of 0.02
            // leaves neighbours at least 0.2 apart.
            for (float x = -3.3f; x <= 3.3f && here < perCopy && static_cast<int>(out.size()) < n;
                 x += 0.24f) {
                out.push_back({cx + x + jitter(rng), y + jitter(rng)});
                ++here;
            }
        }
    }
    return out;
}

// Game state the three versions share the rules of, per ball.
struct BallState {
    std::uint32_t touched = 0;  // fences (per board) this ball has been through
    int heldBy = -1;            // hold-up fence (global index) holding it
    // The hold is valid only while this equals the fence's epoch. A ball caught in epoch 0 becomes
    // free when the fence moves on to epoch 1, so one increment releases all its balls without a
    // search for them.
    int heldEpoch = 0;
};
// One entry per fence, indexed by global number, also for the kinds that never hold a ball. That
// keeps the index the same everywhere, at the price of some unused entries.
struct HoldState {
    int count = 0;
    int epoch = 0;
    int giveWayLeft = 0;  // steps the fence stays open
};

FenceKind ParseKind(const std::string& s) {
    if (s == "Move") return FenceKind::Move;
    if (s == "Rebound") return FenceKind::Rebound;
    if (s == "DecreaseBall") return FenceKind::DecreaseBall;
    if (s == "HoldUpBall") return FenceKind::HoldUpBall;
    // A name that is not listed falls back to Multiplier, the same kind that KeepComponent writes
    // when the template gives no type.
    return FenceKind::Multiplier;
}

// ---------------------------------------------------------------- our engine layer

class BenchFence : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("Bench.Fence")
public:
    FenceKind kind = FenceKind::Multiplier;
    int capacity = 10;
    int local = 0;   // index within its board copy
    int global = 0;  // index over all copies
    float baseX = 0;
    BoxCollider2D* box = nullptr;  // the hold-up fence's solid part, kept as the game's fence keeps it
    void OnTriggerEnter2D(Collider2D* other) override;
    void Fields(FieldVisitor& v) override {
        // The kind is stored as a word in the template, so it needs its own reader. If the value
        // cannot be read as a string, false goes back and the kind stays as it was.
        v.Custom("fenceType", [this](const nlohmann::json& value, TemplateReader& reader) {
            std::string s;
            if (!reader.Read(value, s)) return false;
            kind = ParseKind(s);
            return true;
        });
        v.Field("holdUpBallCapacity", capacity);
        Component::Fields(v);
    }
};
PLAT_REGISTER_COMPONENT(BenchFence);

class BenchCup : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("Bench.Cup")
public:
    void OnTriggerExit2D(Collider2D* other) override;
};
PLAT_REGISTER_COMPONENT(BenchCup);

// Listens for solid contacts as the game's ball does (held through a held ball, caught by a hold-up fence).
class BenchBall : public Component, public CollisionReceiver2D {
    PLAT_COMPONENT("Bench.Ball")
public:
    BallState state;
    Rigidbody2D* rb = nullptr;
    bool Held() const;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    const std::vector<std::string>* SolidContactTags() const override {
        // OnCollisionEnter2D has a branch for this tag and one for the tag in the next method. A
        // new branch there needs its tag named in one of these two lists as well.
        static const std::vector<std::string> tags{"HoldUpFence"};
        return &tags;
    }
    // As the game's ball: another ball matters only while it is held.
    const std::vector<std::string>* FlaggedContactTags() const override {
        static const std::vector<std::string> tags{"Ball"};
        return &tags;
    }
    // The ball has no trigger handler of its own; the fences and the cup react to it from their
    // side.
    bool HearsTriggers() const override { return false; }
    CircleCollider2D* circle = nullptr;
};
PLAT_REGISTER_COMPONENT(BenchBall);

struct EngineBoard;
// The components are made by the template reader and get no pointer to their board, so their
// callbacks find it here. Only one EngineBoard may therefore live at a time.
EngineBoard* g_engine = nullptr;

struct EngineBoard {
    Spawner spawner;
    int target = 0;
    std::vector<GameObject*> boards;
    std::vector<BenchFence*> fences;
    std::vector<HoldState> holds;
    std::vector<BenchBall*> balls;
    std::vector<std::pair<float, float>> pendingCopies;
    std::vector<BenchBall*> recycle;
    double time = 0.0;
    long long steps = 0;
    int hook = 0;

    explicit EngineBoard(int n);
    ~EngineBoard();
    void Recycle(BenchBall* ball);
    void BeforeStep();
};

// Each fence acts at most once in a ball's life, which lasts until the ball is recycled. The
// callback changes speed directly but leaves copies and removals as requests for BeforeStep, so no
// ball is moved to a new place in the middle of a step.
void BenchFence::OnTriggerEnter2D(Collider2D* other) {
    auto* ball = other->gameObject()->GetComponent<BenchBall>();
    if (!ball) return;
    Vector2 v = ball->rb->velocity();
    // One bit per fence of a board copy, so the 32 bits hold local indices 0 to 31. All copies
    // share the same bits.
    std::uint32_t bit = 1u << local;
    // A rising ball leaves no mark, so a ball that comes up through a fence from below can still
    // trigger it on the way down.
    if (v.y > 0.0f || (ball->state.touched & bit)) return;
    ball->state.touched |= bit;
    switch (kind) {
        case FenceKind::Multiplier:
        case FenceKind::Move: {
            Vector2 p = ball->rb->position();
            // Only the place is noted. The copy appears when some ball is due for recycling, which
            // keeps the number of live balls constant.
            g_engine->pendingCopies.push_back(g_engine->spawner.Near(p.x, p.y, 0.1f));
            break;
        }
        case FenceKind::Rebound:
            // The ball keeps its sideways direction and is thrown up at 3.5. Its bit is already
            // set, so it falls through this fence afterwards instead of bouncing on it without
            // end.
            ball->rb->SetVelocity({v.x >= 0.0f ? 2.0f : -2.0f, 3.5f});
            break;
        case FenceKind::DecreaseBall:
            g_engine->recycle.push_back(ball);
            break;
        case FenceKind::HoldUpBall:
            break;
    }
}

void BenchCup::OnTriggerExit2D(Collider2D* other) {
    auto* ball = other->gameObject()->GetComponent<BenchBall>();
    // Leaving the trigger is not enough: a ball that hops out over the rim is rising and stays in
    // play, while one that falls out at the bottom is recycled.
    if (ball && ball->rb->velocity().y < 0.0f) g_engine->recycle.push_back(ball);
}

bool BenchBall::Held() const {
    // The test for heldBy comes first because -1, a ball that was never held, must not be used as
    // an index.
    return state.heldBy >= 0 && g_engine->holds[state.heldBy].epoch == state.heldEpoch;
}

void BenchBall::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    // A ball that is already held is not counted again, however many held balls or fence contacts
    // it meets.
    if (!other || Held()) return;
    if (other->CompareTag("Ball")) {
        auto* ball = other->GetComponent<BenchBall>();
        if (!ball || !ball->Held()) return;
        // Takes over the fence of the ball it rests on, not that ball itself. A whole pile thus
        // counts towards the one fence at its bottom, and the chain needs no walking.
        state.heldBy = ball->state.heldBy;
    } else if (other->CompareTag("HoldUpFence")) {
        auto* fence = other->GetComponent<BenchFence>();
        if (!fence) return;
        state.heldBy = fence->global;
    } else {
        return;
    }
    HoldState& h = g_engine->holds[state.heldBy];
    // The epoch is stored together with the count, so this catch belongs to the fence's present
    // filling and ends with it.
    state.heldEpoch = h.epoch;
    ++h.count;
    // The flag lets resting balls learn of this one. It is taken back only in Recycle and may
    // outlast the hold, which is why the branch for balls above asks Held() as well.
    circle->SetContactFlag(true);
}

// The order matters: the world and physics are reset first, the global pointer is set before any
// component exists, the boards come before the balls, and the hook is added when all it touches is
// in place.
EngineBoard::EngineBoard(int n) : target(n) {
    World::Instance().Reset();
    Physics2D::Reset(Physics2D::DefaultSettings());
    Varnel::BallLevelManager::IsolateMeasureLayer();  // as the board does when it wakes
    g_engine = this;
    int copies = BoardCopies(n);
    spawner.copies = copies;
    for (int c = 0; c < copies; ++c) {
        GameObject* board = TemplateReader::InstantiateJson(BoardTemplate(), BoardFile);
        board->transform()->SetPosition({CopyX(c, copies), 0.0f, 0.0f});
        boards.push_back(board);
        int local = 0;
        for (BenchFence* f : board->GetComponentsInChildren<BenchFence>()) {
            // The numbering follows the order of GetComponentsInChildren. Description() walks the
            // fences in the same order, so an index means the same fence in all three versions.
            f->local = local++;
            f->global = static_cast<int>(fences.size());
            // The local position is kept, since the board object already stands at its copy's
            // offset. The sweep then needs no offset here, whereas the plain versions add CopyX
            // themselves.
            f->baseX = f->transform()->localPosition().x;
            f->box = f->GetComponent<BoxCollider2D>();
            fences.push_back(f);
        }
    }
    holds.resize(fences.size());
    GameObject* pool = GameObject::Create("Balls");
    for (int i = 0; i < n; ++i) {
        GameObject* o = TemplateReader::InstantiateJson(BallTemplate(), BallFile, pool->transform());
        auto* ball = o->GetComponent<BenchBall>();
        ball->rb = o->GetComponent<Rigidbody2D>();
        ball->circle = o->GetComponent<CircleCollider2D>();
        balls.push_back(ball);
    }
    auto start = InitialBalls(n, copies);
    for (std::size_t i = 0; i < start.size(); ++i) {
        // The place is set while the ball is still inactive. Activated first, all the balls would
        // start at one point and burst apart in the solver.
        balls[i]->transform()->SetPosition({start[i].first, start[i].second, 0.0f});
        balls[i]->gameObject()->SetActive(true);
    }
    hook = Physics2D::AddFixedStepHook(nullptr, [this] { BeforeStep(); });
}

// The objects behind the vectors' raw pointers are not deleted here but left to the resets. The
// global pointer is cleared last, so it stays valid while the world is taken down.
EngineBoard::~EngineBoard() {
    World::Instance().Reset();
    Physics2D::Reset();
    g_engine = nullptr;
}

// Turns an old ball into a new one without taking it out of the space. Marks, hold and contact
// flag are all cleared, so every fence can act on it again.
void EngineBoard::Recycle(BenchBall* ball) {
    auto [x, y, vy] = NextPlace(pendingCopies, spawner);
    ball->state = BallState{};
    ball->circle->SetContactFlag(false);
    ball->rb->SetPosition({x, y});
    ball->rb->SetVelocity({0.0f, vy});
}

void EngineBoard::BeforeStep() {
    ++steps;
    if (steps % BoundsCheckEvery == 0) {
        for (BenchBall* b : balls) {
            Vector2 p = b->rb->position();
            if (p.y < -8.0f || p.y > 9.0f) recycle.push_back(b);
        }
    }
    // Recycling uses up the copies asked for in the step before, and only what is left over falls
    // under the cap below.
    for (BenchBall* b : recycle) Recycle(b);
    recycle.clear();
    // At most a tenth of the ball count may wait, so 500 balls leave room for 50 copies. The cut
    // takes the end of the list, which holds the newest requests. Without it, fences that ask
    // faster than balls leave would make the list grow throughout the run.
    if (pendingCopies.size() > static_cast<std::size_t>(target / 10)) pendingCopies.resize(target / 10);
    time += Dt;
    for (BenchFence* f : fences) {
        if (f->kind == FenceKind::Move) {
            Vector3 p = f->transform()->localPosition();
            // MoveFenceX reads nothing but x from the description, so an otherwise empty one
            // carries the fence's starting place.
            FenceDesc d;
            d.x = f->baseX;
            f->transform()->SetLocalPosition({MoveFenceX(d, time), p.y, p.z});
        }
        if (f->kind != FenceKind::HoldUpBall) continue;
        HoldState& h = holds[f->global];
        BoxCollider2D* box = f->box;
        // Closing comes before the test for opening. A fence opened with 50 counts down once
        // before each later step, so it stays open for exactly 50 steps and is solid again in the
        // 51st.
        if (h.giveWayLeft > 0 && --h.giveWayLeft == 0) box->SetEnabled(true);
        if (h.giveWayLeft == 0 && h.count >= f->capacity) {
            h.count = 0;
            // With a capacity of 10, the tenth catch is seen here before the next step. The count
            // returns to 0 and the new epoch frees all the held balls at once, so each of them can
            // be caught again later.
            ++h.epoch;
            h.giveWayLeft = GiveWaySteps;
            box->SetEnabled(false);
        }
    }
}

void BM_BallBoard_Engine(benchmark::State& state) {
    EngineBoard b(static_cast<int>(state.range(0)));
    // The engine's step calls BeforeStep through the hook and the components through its contact
    // callbacks, so the rules are part of the measured time here just as in the plain versions.
    for (int i = 0; i < WarmUpSteps; ++i) Physics2D::StepOnce();
    for (auto _ : state) Physics2D::StepOnce();
    state.counters["balls"] = static_cast<double>(b.balls.size());
}

// Setting up the engine's board: the board copies, the pool of balls made from the template (inactive)
// and the first balls shown apart.
void BM_BallBoard_EngineSetUp(benchmark::State& state) {
    for (auto _ : state) {
        auto b = std::make_unique<EngineBoard>(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(b->balls.data());
        // Tearing the board down is kept out of the measured time. It has to happen before the
        // next round all the same, since the new board resets the same world and sets the same
        // global pointer.
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}

// The shapes as the engine built them from the template, in board space, for the plain versions.
const BoardDesc& Description() {
    static BoardDesc desc = [] {
        BoardDesc d;
        World::Instance().Reset();
        Physics2D::Reset(Physics2D::DefaultSettings());
        GameObject* board = TemplateReader::InstantiateJson(BoardTemplate(), BoardFile);
        // Measures a collider as it really stands, with offset, rotation and scale of its parents
        // applied, relative to the given origin. A box of 2 by 0.5 under a scale of -1.5 by 1
        // becomes 3 by 0.5; the sign goes, as a mirrored size would be negative.
        auto describe = [](Collider2D* c, Vector3 origin) {
            ShapeDesc s;
            Transform* t = c->transform();
            Vector3 ls = t->lossyScale();
            Vector2 scale{std::fabs(ls.x), std::fabs(ls.y)};
            Vector3 p = t->TransformPoint({c->offset().x, c->offset().y, 0.0f});
            s.x = p.x - origin.x;
            s.y = p.y - origin.y;
            // This is the angle in the world, because the plain versions create their fence bodies
            // unrotated and leave the turning to the shape.
            s.angle = t->rotationZ();
            s.friction = c->sharedMaterial().friction;
            s.bounce = c->sharedMaterial().bounciness;
            s.sensor = c->isTrigger();
            if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
                s.type = ShapeDesc::Box;
                s.w = box->size().x * scale.x;
                s.h = box->size().y * scale.y;
            } else if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) {
                s.type = ShapeDesc::Circle;
                // A circle cannot be stretched, so the larger scale counts: radius 0.1 under 2 by
                // 3 becomes 0.3.
                s.w = circle->radius() * std::max(scale.x, scale.y);
            } else if (auto* capsule = dynamic_cast<CapsuleCollider2D*>(c)) {
                s.type = ShapeDesc::Capsule;
                s.w = capsule->size().x * scale.x;
                s.h = capsule->size().y * scale.y;
            }
            return s;
        };
        for (BenchFence* f : board->GetComponentsInChildren<BenchFence>()) {
            FenceDesc fd;
            fd.kind = f->kind;
            fd.capacity = f->capacity;
            Vector3 fp = f->transform()->position();
            fd.x = fp.x;
            fd.y = fp.y;
            // The fence's own collider must be part 0. The plain versions give the contact tag to
            // that part alone and treat the others as ordinary solid posts.
            fd.parts.push_back(describe(f->GetComponent<Collider2D>(), fp));
            for (Collider2D* c : f->gameObject()->GetComponentsInChildren<Collider2D>()) {
                if (c->gameObject() != f->gameObject()) fd.parts.push_back(describe(c, fp));
            }
            d.fences.push_back(fd);
        }
        for (Collider2D* c : board->GetComponentsInChildren<Collider2D>()) {
            // The board's measuring boxes meet nothing.
            if (c->gameObject()->layer() == Varnel::BallLevelManager::MeasureLayer) continue;
            // Fence parts were described above. Listed again as statics, they would stay behind as
            // walls when a moving fence leaves or a hold-up fence gives way.
            if (c->GetComponentInParent<BenchFence>()) continue;
            if (c->GetComponent<BenchCup>()) {
                d.cup = describe(c, {});
                continue;
            }
            d.statics.push_back(describe(c, {}));
        }
        auto ball = ReadJson(BallFile);
        // The ball's values are taken straight from the file rather than from a built object, with
        // the given fallbacks where a key is absent.
        for (const auto& c : ball["components"]) {
            if (c.value("type", "") == "CircleCollider2D") {
                d.ballRadius = c.value("radius", 0.1f);
                d.ballFriction = c.value("friction", 0.4f);
                d.ballBounce = c.value("bounciness", 0.0f);
            }
            if (c.value("type", "") == "Rigidbody2D") {
                d.ballMass = c.value("mass", 1.0f);
                d.ballFixedRotation = c.value("freezeRotation", false);
            }
        }
        // The board was built only to be measured. Both resets leave no trace of it, but they
        // would also destroy a live EngineBoard, so this function must have run before one is
        // made.
        World::Instance().Reset();
        Physics2D::Reset();
        return d;
    }();
    return desc;
}

// ---------------------------------------------------------------- the rules, for the plain versions

// What a plain version reports from its contact callbacks; applied after its step like the engine does.
struct RawEvent {
    enum Kind { FenceEnter, CupExit, HoldTouch, BallTouch } kind;
    int ball;
    // For CupExit there is no partner and this is -1. It must not be used as an index for that
    // kind.
    int other;  // fence (global) or ball
};

template <class Physics>
struct PlainRules {
    // Being the first member, it runs Description() before the constructor body uses the number of
    // fences to size the list of holds.
    const BoardDesc& desc = Description();
    Spawner spawner;
    int target = 0;
    int copies = 1;
    std::vector<BallState> balls;
    std::vector<HoldState> holds;
    std::vector<std::pair<float, float>> pendingCopies;
    std::vector<RawEvent> events;
    std::vector<int> recycle;
    double time = 0.0;
    long long steps = 0;

    explicit PlainRules(int n) : target(n), copies(BoardCopies(n)) {
        spawner.copies = copies;
        balls.resize(n);
        holds.resize(desc.fences.size() * copies);
    }
    const FenceDesc& Fence(int global) const { return desc.fences[global % desc.fences.size()]; }
    // Global numbers run through one copy after another. With 12 fences to a board, number 29 is
    // fence 5 of copy 2: the remainder gives the fence and the quotient the copy.
    int Local(int global) const { return global % static_cast<int>(desc.fences.size()); }
    bool Held(int ball) const {
        const BallState& s = balls[ball];
        return s.heldBy >= 0 && holds[s.heldBy].epoch == s.heldEpoch;
    }
    void Hold(int ball, int fence) {
        balls[ball].heldBy = fence;
        balls[ball].heldEpoch = holds[fence].epoch;
        ++holds[fence].count;
    }
    void Recycle(Physics& p, int ball) {
        auto [x, y, vy] = NextPlace(pendingCopies, spawner);
        balls[ball] = BallState{};
        p.Teleport(ball, x, y, vy);
    }
    // Before the step, as the engine's fixed-step hook does.
    void BeforeStep(Physics& p) {
        ++steps;
        if (steps % BoundsCheckEvery == 0) {
            for (int i = 0; i < target; ++i) {
                // The ball's height comes in board units whatever scale the physics uses, so the
                // bounds are the same numbers in both plain versions.
                float y = p.BallY(i);
                if (y < -8.0f || y > 9.0f) recycle.push_back(i);
            }
        }
        for (int b : recycle) Recycle(p, b);
        recycle.clear();
        if (pendingCopies.size() > static_cast<std::size_t>(target / 10)) pendingCopies.resize(target / 10);
        time += Dt;
        for (int g = 0; g < static_cast<int>(holds.size()); ++g) {
            const FenceDesc& f = Fence(g);
            if (f.kind == FenceKind::Move)
                p.MoveFence(g, MoveFenceX(f, time) + CopyX(g / static_cast<int>(desc.fences.size()), copies));
            if (f.kind != FenceKind::HoldUpBall) continue;
            HoldState& h = holds[g];
            if (h.giveWayLeft > 0 && --h.giveWayLeft == 0) p.OpenFence(g, false);
            if (h.giveWayLeft == 0 && h.count >= f.capacity) {
                h.count = 0;
                ++h.epoch;
                h.giveWayLeft = GiveWaySteps;
                p.OpenFence(g, true);
            }
        }
    }
    // After the step: the contact events in their order.
    void AfterStep(Physics& p) {
        // The order of the events counts. If ball 3 touches the hold-up fence and ball 7 then
        // touches ball 3, both are held in this step. The other way round, ball 7 meets a ball
        // that is not yet held and stays free until another contact begins.
        for (const RawEvent& e : events) {
            switch (e.kind) {
                case RawEvent::CupExit:
                    // The speed is read after the step, not when the contact ended, because the
                    // callback recorded only which ball it was.
                    if (p.BallVY(e.ball) < 0.0f) recycle.push_back(e.ball);
                    break;
                case RawEvent::HoldTouch:
                    if (!Held(e.ball)) Hold(e.ball, e.other);
                    break;
                case RawEvent::BallTouch:
                    // Either side may be the one resting on a held ball.
                    if (!Held(e.ball) && Held(e.other)) {
                        Hold(e.ball, balls[e.other].heldBy);
                    } else if (!Held(e.other) && Held(e.ball)) {
                        Hold(e.other, balls[e.ball].heldBy);
                    }
                    break;
                case RawEvent::FenceEnter: {
                    BallState& s = balls[e.ball];
                    std::uint32_t bit = 1u << Local(e.other);
                    float vx = p.BallVX(e.ball), vy = p.BallVY(e.ball);
                    // This leaves the outer switch and so goes on to the next event; the loop
                    // itself continues.
                    if (vy > 0.0f || (s.touched & bit)) break;
                    s.touched |= bit;
                    switch (Fence(e.other).kind) {
                        case FenceKind::Multiplier:
                        case FenceKind::Move:
                            pendingCopies.push_back(
                                spawner.Near(p.BallX(e.ball), p.BallY(e.ball), desc.ballRadius));
                            break;
                        case FenceKind::Rebound:
                            p.SetBallVelocity(e.ball, vx >= 0.0f ? 2.0f : -2.0f, 3.5f);
                            break;
                        case FenceKind::DecreaseBall:
                            recycle.push_back(e.ball);
                            break;
                        case FenceKind::HoldUpBall:
                            break;
                    }
                    break;
                }
            }
        }
        events.clear();
    }
};

// ---------------------------------------------------------------- plain Chipmunk2D

enum : cpCollisionType { BallType = 1, FenceType = 2, CupType = 3, HoldType = 4 };

// Balls still moving: both sides should put about as many to sleep, or they are not doing the same work.
int AwakeBodies(const cpSpace* space) {
    // Chipmunk takes sleeping bodies out of this list, so its length is the number of dynamic
    // bodies still awake.
    return space->dynamicBodies->num;
}
int Contacts(const cpSpace* space) {
    // Counts pairs of touching shapes rather than contact points. The list is built anew in every
    // step, so it describes the last one.
    return space->arbiters->num;
}

struct ChipmunkBoard {
    PlainRules<ChipmunkBoard> rules;
    cpSpace* space;
    std::vector<cpBody*> balls;
    std::vector<cpShape*> ballShapes;
    std::vector<cpBody*> fences;        // one kinematic body per fence (global index)
    std::vector<cpShape*> fenceShapes;  // its own collider
    std::vector<cpShapeFilter> filters;
    std::vector<cpShape*> owned;
    // The balls' bodies and circles in two arrays, index for index, as the engine pools them: the solver
    // walks them in memory order instead of between scattered allocations.
    std::unique_ptr<cpBody[]> ballBodyPool;
    std::unique_ptr<cpCircleShape[]> ballShapePool;

    // The offsets shift a shape within its body. Statics share one ground body and need their
    // copy's offset, while fence parts pass 0 because their body already stands in the right
    // place.
    cpShape* Add(cpBody* body, const ShapeDesc& s, float ox, float oy) {
        cpShape* shape = nullptr;
        cpVect c = cpv(s.x + ox, s.y + oy);
        if (s.type == ShapeDesc::Circle) {
            shape = cpCircleShapeNew(body, s.w, c);
        } else if (s.type == ShapeDesc::Capsule) {
            bool vertical = s.h >= s.w;
            // A capsule becomes a thick segment. At 0.2 wide and 1 high the radius is 0.1 and half
            // is 0.4, so the line runs from -0.4 to 0.4 and the round ends fill the height of 1.
            // If both sides are equal, half is 0 and a circle is left.
            double r = (vertical ? s.w : s.h) * 0.5, half = std::max(0.0, (vertical ? s.h : s.w) * 0.5 - r);
            cpVect a = vertical ? cpv(c.x, c.y - half) : cpv(c.x - half, c.y);
            cpVect b = vertical ? cpv(c.x, c.y + half) : cpv(c.x + half, c.y);
            shape = cpSegmentShapeNew(body, a, b, r);
        } else {
            double rad = s.angle * 3.14159265358979 / 180.0;
            // Centre and rotation are worked into the corners once, as the body stays unrotated.
            cpTransform t = cpTransformRigid(c, rad);
            double hw = s.w * 0.5, hh = s.h * 0.5;
            cpVect verts[4] = {cpv(-hw, -hh), cpv(hw, -hh), cpv(hw, hh), cpv(-hw, hh)};
            shape = cpPolyShapeNew(body, 4, verts, t, 0.0);
        }
        cpShapeSetFriction(shape, s.friction);
        cpShapeSetElasticity(shape, s.bounce);
        cpShapeSetSensor(shape, s.sensor);
        cpSpaceAddShape(space, shape);
        // The statics, the cup and the fence parts are kept for the destructor, which frees them.
        // The balls' shapes live in a pool and must not enter this list.
        owned.push_back(shape);
        return shape;
    }

    explicit ChipmunkBoard(int n) : rules(n) {
        const BoardDesc& d = rules.desc;
        // Gravity, iterations, sleep threshold, slop and hash sizes all come from the engine's
        // default settings, so that a difference in time does not stem from different tuning.
        PhysicsWorld::Settings set = Physics2D::DefaultSettings();
        space = PhysicsWorld::NewSpace();
        cpSpaceSetGravity(space, cpv(set.gravity.x, set.gravity.y));
        cpSpaceSetIterations(space, set.iterations);
        cpSpaceSetSleepTimeThreshold(space, set.sleepTimeThreshold);
        cpSpaceSetCollisionSlop(space, set.collisionSlop);
        cpSpaceUseSpatialHash(space, set.hashCellSize, set.hashCellCount);
        cpBody* ground = cpSpaceGetStaticBody(space);
        for (int c = 0; c < rules.copies; ++c) {
            float ox = CopyX(c, rules.copies);
            for (const ShapeDesc& s : d.statics) Add(ground, s, ox, 0.0f);
            cpShape* cup = Add(ground, d.cup, ox, 0.0f);
            cpShapeSetCollisionType(cup, CupType);
            for (const FenceDesc& f : d.fences) {
                int global = static_cast<int>(fences.size());
                // Only the moving fences are kinematic: a ball resting on a kinematic body never sleeps.
                cpBody* body = cpSpaceAddBody(
                    space, f.kind == FenceKind::Move ? cpBodyNewKinematic() : cpBodyNewStatic());
                // The body is placed before its shapes are added. Chipmunk computes a static
                // shape's bounds when it is added and not again in each step, so a later move
                // would leave them at the origin.
                cpBodySetPosition(body, cpv(f.x + ox, f.y));
                for (std::size_t i = 0; i < f.parts.size(); ++i) {
                    cpShape* s = Add(body, f.parts[i], 0.0f, 0.0f);
                    // Posts keep the default collision type, for which no handler is registered,
                    // and so work as plain solid shapes.
                    if (i > 0) continue;
                    cpShapeSetCollisionType(s, f.kind == FenceKind::HoldUpBall ? HoldType : FenceType);
                    cpShapeSetUserData(s,
                                       reinterpret_cast<cpDataPointer>(static_cast<std::intptr_t>(global)));
                    // One entry is added per fence, for part 0, so this list and the saved filters
                    // can be indexed by the global number like the bodies.
                    fenceShapes.push_back(s);
                    filters.push_back(cpShapeGetFilter(s));
                }
                fences.push_back(body);
            }
        }
        auto handler = [this](cpCollisionType a, cpCollisionType b, RawEvent::Kind kind, bool onSeparate) {
            cpCollisionHandler* h = cpSpaceAddCollisionHandler(space, a, b);
            // The space keeps this pointer and the callbacks use it, so the board must stay at its
            // address as long as the space lives.
            h->userData = this;
            if (onSeparate) {
                h->separateFunc = [](cpArbiter* arb, cpSpace*, void* data) {
                    static_cast<ChipmunkBoard*>(data)->Record(arb, RawEvent::CupExit);
                };
                return;
            }
            if (kind == RawEvent::FenceEnter) {
                // Chipmunk takes plain function pointers, and a lambda that captures kind would
                // not convert to one. Hence one lambda per kind, with the board passed in through
                // the user data.
                h->beginFunc = [](cpArbiter* arb, cpSpace*, void* data) -> cpBool {
                    static_cast<ChipmunkBoard*>(data)->Record(arb, RawEvent::FenceEnter);
                    // Returning false would make Chipmunk ignore the pair until it separates. The
                    // balls could then fall through each other and through the hold-up fences.
                    return cpTrue;
                };
            } else if (kind == RawEvent::HoldTouch) {
                h->beginFunc = [](cpArbiter* arb, cpSpace*, void* data) -> cpBool {
                    static_cast<ChipmunkBoard*>(data)->Record(arb, RawEvent::HoldTouch);
                    return cpTrue;
                };
            } else {
                h->beginFunc = [](cpArbiter* arb, cpSpace*, void* data) -> cpBool {
                    static_cast<ChipmunkBoard*>(data)->Record(arb, RawEvent::BallTouch);
                    return cpTrue;
                };
            }
        };
        handler(BallType, FenceType, RawEvent::FenceEnter, false);
        handler(BallType, HoldType, RawEvent::HoldTouch, false);
        handler(BallType, BallType, RawEvent::BallTouch, false);
        handler(BallType, CupType, RawEvent::CupExit, true);
        double r = d.ballRadius;
        ballBodyPool = std::make_unique<cpBody[]>(n);
        ballShapePool = std::make_unique<cpCircleShape[]>(n);
        for (int i = 0; i < n; ++i) {
            // The template's frozen rotation is an infinite moment, as the engine makes it.
            cpBody* body =
                cpBodyInit(&ballBodyPool[i], d.ballMass,
                           d.ballFixedRotation ? INFINITY : cpMomentForCircle(d.ballMass, 0.0, r, cpvzero));
            cpShape* shape =
                reinterpret_cast<cpShape*>(cpCircleShapeInit(&ballShapePool[i], body, r, cpvzero));
            cpShapeSetFriction(shape, d.ballFriction);
            cpShapeSetElasticity(shape, d.ballBounce);
            cpShapeSetCollisionType(shape, BallType);
            // The shape carries the ball's index as a number in its pointer field, so a callback
            // finds the ball without a search.
            cpShapeSetUserData(shape, reinterpret_cast<cpDataPointer>(static_cast<std::intptr_t>(i)));
            balls.push_back(body);
            ballShapes.push_back(shape);
        }
        auto start = InitialBalls(n, rules.copies);
        for (std::size_t i = 0; i < start.size(); ++i) {
            // The position is set before body and shape join the space, so the shape enters the
            // spatial hash at its starting place.
            cpBodySetPosition(balls[i], cpv(start[i].first, start[i].second));
            cpSpaceAddBody(space, balls[i]);
            cpSpaceAddShape(space, ballShapes[i]);
        }
    }
    ~ChipmunkBoard() {
        for (std::size_t i = 0; i < balls.size(); ++i) {
            // Shapes leave the space before the memory behind them goes, and before their body
            // does, since both the space and the shapes hold bare pointers.
            if (cpSpaceContainsShape(space, ballShapes[i])) cpSpaceRemoveShape(space, ballShapes[i]);
            if (cpSpaceContainsBody(space, balls[i])) cpSpaceRemoveBody(space, balls[i]);
            // Destroy clears up the object but leaves its memory alone. The balls lie in the two
            // pool arrays, which free it themselves later; the Free variant used below would try
            // to release single elements of an array.
            cpShapeDestroy(ballShapes[i]);
            cpBodyDestroy(balls[i]);
        }
        for (cpShape* s : owned) {
            cpSpaceRemoveShape(space, s);
            cpShapeFree(s);
        }
        for (cpBody* b : fences) {
            cpSpaceRemoveBody(space, b);
            cpBodyFree(b);
        }
        cpSpaceFree(space);
    }
    static int Index(cpShape* s) {
        return static_cast<int>(reinterpret_cast<std::intptr_t>(cpShapeGetUserData(s)));
    }
    void Record(cpArbiter* arb, RawEvent::Kind kind) {
        CP_ARBITER_GET_SHAPES(arb, a, b);
        // Chipmunk hands over the shapes in the order of the types the handler was registered
        // with. The ball type came first each time, so a is the ball.
        rules.events.push_back({kind, Index(a), kind == RawEvent::CupExit ? -1 : Index(b)});
    }
    void Teleport(int i, float x, float y, float vy) {
        cpBodySetPosition(balls[i], cpv(x, y));
        cpBodySetVelocity(balls[i], cpv(0, vy));
    }
    float BallX(int i) const { return static_cast<float>(cpBodyGetPosition(balls[i]).x); }
    float BallY(int i) const { return static_cast<float>(cpBodyGetPosition(balls[i]).y); }
    float BallVX(int i) const { return static_cast<float>(cpBodyGetVelocity(balls[i]).x); }
    float BallVY(int i) const { return static_cast<float>(cpBodyGetVelocity(balls[i]).y); }
    void SetBallVelocity(int i, float vx, float vy) { cpBodySetVelocity(balls[i], cpv(vx, vy)); }
    void MoveFence(int g, float x) {
        cpVect p = cpBodyGetPosition(fences[g]);
        // The fence jumps to its new place while its velocity stays 0, so the sweep does not push
        // or drag anything along.
        cpBodySetPosition(fences[g], cpv(x, p.y));
    }
    void OpenFence(int g, bool open) {
        // A filter that matches nothing lets the balls fall through while the shape stays in the
        // space. Closing puts back the filter saved in the constructor.
        cpShapeSetFilter(fenceShapes[g], open ? CP_SHAPE_FILTER_NONE : filters[g]);
        // Balls asleep on a static fence wake when it gives way (as removing its shape does).
        if (open) cpBodyActivateStatic(fences[g], fenceShapes[g]);
    }
    void Step() {
        // Requests and fence changes are applied first, then the space moves, then the contacts it
        // reported are judged. Chipmunk locks the space while stepping, so the callbacks merely
        // record.
        rules.BeforeStep(*this);
        cpSpaceStep(space, Dt);
        rules.AfterStep(*this);
    }
    int Awake() const { return AwakeBodies(space); }
    int Touching() const { return Contacts(space); }
};

void BM_BallBoard_Chipmunk(benchmark::State& state) {
    ChipmunkBoard b(static_cast<int>(state.range(0)));
    for (int i = 0; i < WarmUpSteps; ++i) b.Step();
    for (auto _ : state) b.Step();
    state.counters["balls"] = static_cast<double>(b.balls.size());
}

// ---------------------------------------------------------------- plain Box2D 2.4

#ifdef VARNEL_HAVE_BOX2D
struct Box2DBoard : b2ContactListener {
    static constexpr std::uintptr_t CupTag = 1;
    static constexpr std::uintptr_t FenceBase = 1000;    // + global fence index (trigger fences)
    static constexpr std::uintptr_t HoldBase = 100000;   // + global fence index (hold-up fences)
    static constexpr std::uintptr_t BallBase = 1000000;  // + ball index

    // Box2D's tolerances are fixed lengths (a 5 mm linear slop, a 2 cm collision skin) made for bodies of
    // 0.1-10 m; the board's balls are 0.1 m across, so the skin alone is a ball's radius and Box2D keeps
    // some nine times Chipmunk's contacts. The world is built ten times larger (lengths, speeds and
    // gravity; the same masses), which puts the balls at 1 m, and read back at the board's scale.
    static constexpr float Scale = 10.0f;

    PlainRules<Box2DBoard> rules;
    // Gravity is scaled like the lengths, to 98.1. Lengths, speeds and accelerations all grow
    // tenfold, so times stay the same and a fall takes as many steps as on the board.
    b2World world{b2Vec2(0.0f, -9.81f * Scale)};
    std::vector<b2Body*> balls;
    std::vector<b2Body*> fences;
    std::vector<b2Fixture*> fenceFixtures;

    void Add(b2Body* body, const ShapeDesc& board, float ox, float oy, std::uintptr_t tag) {
        // The scaling is done on a copy, since the description is shared by all the boards.
        ShapeDesc s = board;
        s.x *= Scale;
        s.y *= Scale;
        s.w *= Scale;
        s.h *= Scale;
        b2FixtureDef fd;
        b2CircleShape circle;
        b2PolygonShape poly;
        b2Vec2 c(s.x + ox * Scale, s.y + oy * Scale);
        if (s.type == ShapeDesc::Circle) {
            circle.m_radius = s.w;
            circle.m_p = c;
            fd.shape = &circle;
        } else if (s.type == ShapeDesc::Capsule) {
            // Box2D 2.4 has no capsule: the stadium's box and its two end circles.
            bool vertical = s.h >= s.w;
            float r = (vertical ? s.w : s.h) * 0.5f, half = std::max(0.0f, (vertical ? s.h : s.w) * 0.5f - r);
            // Box2D takes half sizes. A capsule of 0.2 by 1 on the board gives a box of half sizes
            // 1 and 4 here, with circles of radius 1 centred 4 above and below.
            poly.SetAsBox(vertical ? r : half, vertical ? half : r, c, 0.0f);
            // When width and height are equal there is no straight part. A box without thickness
            // would be no valid polygon, so the circles stand alone.
            if (half > 0.0f) {
                fd.shape = &poly;
                fd.friction = s.friction;
                fd.restitution = s.bounce;
                body->CreateFixture(&fd);
            }
            for (float sign : {-1.0f, 1.0f}) {
                circle.m_radius = r;
                circle.m_p = vertical ? b2Vec2(c.x, c.y + sign * half) : b2Vec2(c.x + sign * half, c.y);
                fd.shape = &circle;
                fd.friction = s.friction;
                fd.restitution = s.bounce;
                body->CreateFixture(&fd);
            }
            return;
        } else {
            poly.SetAsBox(s.w * 0.5f, s.h * 0.5f, c, s.angle * 3.14159265f / 180.0f);
            fd.shape = &poly;
        }
        fd.friction = s.friction;
        fd.restitution = s.bounce;
        fd.isSensor = s.sensor;
        fd.userData.pointer = tag;
        // Box2D clones the shape, so the local shape objects may go out of scope after this call.
        b2Fixture* f = body->CreateFixture(&fd);
        // Takes in both kinds of fence, at 1000 and at 100000 upwards, and leaves out the cup with
        // 1 and plain shapes with 0. The list then runs in step with the fence bodies.
        if (tag >= FenceBase && tag < BallBase) fenceFixtures.push_back(f);
    }

    Box2DBoard(int n, bool continuous) : rules(n) {
        const BoardDesc& d = rules.desc;
        world.SetContinuousPhysics(continuous);
        world.SetContactListener(this);
        b2BodyDef sd;
        b2Body* ground = world.CreateBody(&sd);
        for (int c = 0; c < rules.copies; ++c) {
            float ox = CopyX(c, rules.copies);
            for (const ShapeDesc& s : d.statics) Add(ground, s, ox, 0.0f, 0);
            Add(ground, d.cup, ox, 0.0f, CupTag);
            for (const FenceDesc& f : d.fences) {
                std::uintptr_t global = fences.size();
                b2BodyDef kd;
                kd.type = f.kind == FenceKind::Move ? b2_kinematicBody : b2_staticBody;
                kd.position.Set((f.x + ox) * Scale, f.y * Scale);
                b2Body* body = world.CreateBody(&kd);
                for (std::size_t i = 0; i < f.parts.size(); ++i) {
                    std::uintptr_t tag =
                        i > 0 ? 0 : (f.kind == FenceKind::HoldUpBall ? HoldBase : FenceBase) + global;
                    Add(body, f.parts[i], 0.0f, 0.0f, tag);
                }
                fences.push_back(body);
            }
        }
        auto start = InitialBalls(n, rules.copies);
        for (int i = 0; i < n; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.fixedRotation = d.ballFixedRotation;
            bd.position.Set(start[i].first * Scale, start[i].second * Scale);
            b2Body* body = world.CreateBody(&bd);
            b2CircleShape c;
            c.m_radius = d.ballRadius * Scale;
            b2FixtureDef fd;
            fd.shape = &c;
            // Box2D derives mass from density and area, so the template's mass is divided by the
            // disc's area. A radius of 0.1 becomes 1 here, the area is about 3.14, and the mass
            // comes out as on the board.
            fd.density = d.ballMass / (3.14159265f * c.m_radius * c.m_radius);
            fd.friction = d.ballFriction;
            fd.restitution = d.ballBounce;
            fd.userData.pointer = BallBase + static_cast<std::uintptr_t>(i);
            body->CreateFixture(&fd);
            balls.push_back(body);
        }
    }
    void Record(b2Contact* c, bool begin) {
        std::uintptr_t a = c->GetFixtureA()->GetUserData().pointer;
        std::uintptr_t b = c->GetFixtureB()->GetUserData().pointer;
        // Box2D may give the fixtures in either order. After the swap the ball is in a; if there
        // is none even then, the contact is between other shapes and is dropped.
        if (a < BallBase) std::swap(a, b);
        if (a < BallBase) return;
        int ball = static_cast<int>(a - BallBase);
        // The ranges are tested from the highest base downwards, since a ball's tag also exceeds
        // the bases of the fences. Tag 1000042 is ball 42, 100007 is hold-up fence 7 and 1007 is
        // trigger fence 7.
        if (b >= BallBase) {
            if (begin) rules.events.push_back({RawEvent::BallTouch, ball, static_cast<int>(b - BallBase)});
        } else if (b == CupTag) {
            if (!begin) rules.events.push_back({RawEvent::CupExit, ball, -1});
        } else if (b >= HoldBase) {
            if (begin) rules.events.push_back({RawEvent::HoldTouch, ball, static_cast<int>(b - HoldBase)});
        } else if (b >= FenceBase) {
            if (begin) rules.events.push_back({RawEvent::FenceEnter, ball, static_cast<int>(b - FenceBase)});
        }
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
    void Teleport(int i, float x, float y, float vy) {
        balls[i]->SetTransform(b2Vec2(x * Scale, y * Scale), 0.0f);
        balls[i]->SetLinearVelocity(b2Vec2(0.0f, vy * Scale));
        // Moving a body does not wake it in Box2D, nor does a velocity of zero. A sleeping ball
        // sent to the top with vy = 0 would otherwise hang in the air.
        balls[i]->SetAwake(true);
    }
    float BallX(int i) const { return balls[i]->GetPosition().x / Scale; }
    float BallY(int i) const { return balls[i]->GetPosition().y / Scale; }
    float BallVX(int i) const { return balls[i]->GetLinearVelocity().x / Scale; }
    float BallVY(int i) const { return balls[i]->GetLinearVelocity().y / Scale; }
    void SetBallVelocity(int i, float vx, float vy) {
        balls[i]->SetLinearVelocity(b2Vec2(vx * Scale, vy * Scale));
    }
    void MoveFence(int g, float x) {
        // Only the new x is scaled; the height is read back from the body and is in world units
        // already.
        fences[g]->SetTransform(b2Vec2(x * Scale, fences[g]->GetPosition().y), 0.0f);
    }
    void OpenFence(int g, bool open) {
        // The default filter is the one the fixtures were created with, so closing needs no saved
        // copy. A mask of 0 matches no category and opens the fence.
        b2Filter f;
        if (open) f.maskBits = 0;
        fenceFixtures[g]->SetFilterData(f);
        if (!open) return;
        // Balls asleep on the fence would not notice that it no longer holds them, so its contact
        // list is walked and each neighbour is woken.
        for (b2ContactEdge* e = fences[g]->GetContactList(); e; e = e->next) e->other->SetAwake(true);
    }
    void Step() {
        rules.BeforeStep(*this);
        // The solver does 8 velocity and 3 position iterations a step.
        world.Step(Dt, 8, 3);
        rules.AfterStep(*this);
    }
    int Awake() const {
        int n = 0;
        for (const b2Body* b : balls) n += b->IsAwake() ? 1 : 0;
        return n;
    }
    // Box2D keeps a contact for each pair of fixtures whose enlarged bounds overlap, so pairs that
    // come near without touching are counted too.
    int Touching() const { return world.GetContactCount(); }
};

void BM_BallBoard_Box2D(benchmark::State& state) {
    Box2DBoard b(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < WarmUpSteps; ++i) b.Step();
    for (auto _ : state) b.Step();
    state.counters["balls"] = static_cast<double>(b.balls.size());
}
#endif

// ---------------------------------------------------------------- side by side

using bench::ThreadSeconds;

// Both boards live in one process and take turns in blocks of steps (long enough to keep each one's data
// in the caches), so that the machine's noise falls on both alike; the ratio is the figure that counts.
template <class Other>
void SideBySide(benchmark::State& state, Other& other, int blocks) {
    constexpr int BlockSteps = 20;
    // Both sides warm up by the same number of steps, so the measured blocks begin at the same
    // simulated time.
    for (int i = 0; i < WarmUpSteps; ++i) {
        Physics2D::StepOnce();
        other.Step();
    }
    double engineTime = 0, otherTime = 0;
    int steps = 0;
    for (auto _ : state) {
        for (int b = 0; b < blocks; ++b) {
            // Three clock readings bound the two halves of a block, so neither the loop's overhead
            // between blocks nor the warm-up enters the sums.
            double t0 = ThreadSeconds();
            for (int i = 0; i < BlockSteps; ++i) Physics2D::StepOnce();
            double t1 = ThreadSeconds();
            for (int i = 0; i < BlockSteps; ++i) other.Step();
            double t2 = ThreadSeconds();
            engineTime += t1 - t0;
            otherTime += t2 - t1;
            steps += BlockSteps;
        }
    }
    state.counters["engine_ms"] = 1e3 * engineTime / steps;
    state.counters["other_ms"] = 1e3 * otherTime / steps;
    // Above 1 the other side took longer: 3 ms against the engine's 2 ms gives 1.5.
    state.counters["other_per_engine"] = otherTime / engineTime;
    state.counters["engine_awake"] = AwakeBodies(Physics2D::World().RawSpace());
    state.counters["other_awake"] = other.Awake();
    state.counters["engine_contacts"] = Contacts(Physics2D::World().RawSpace());
    state.counters["other_contacts"] = other.Touching();
}

void BM_BallBoard_EngineBesideChipmunk(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    ChipmunkBoard chipmunk(n);  // first: reading the board's description resets the engine's world
    EngineBoard engine(n);
    // Twenty blocks of 20 steps make 400 measured steps on each side in one iteration.
    SideBySide(state, chipmunk, 20);
    benchmark::DoNotOptimize(engine.balls.data());
}

#ifdef VARNEL_HAVE_BOX2D
void BM_BallBoard_EngineBesideBox2D(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    // Box2D's board must come first here too, because building it may run Description(), which
    // resets the engine's world.
    Box2DBoard box2d(n, state.range(1) != 0);
    EngineBoard engine(n);
    // Four blocks make 80 steps a side, fewer than beside Chipmunk, since continuous collision can
    // make a Box2D step slow.
    SideBySide(state, box2d, 4);
    benchmark::DoNotOptimize(engine.balls.data());
}
#endif

// Interleaved by ball count, so that each ratio compares runs made close together on the same core.
const bool g_registered = [] {
    // Each of these runs goes on for at least a second, so that the average covers many steps.
    auto unit = [](benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond)->MinTime(1.0); };
    for (int n : {500, 2000, 5000}) {
        unit(benchmark::RegisterBenchmark("BM_BallBoard_Engine", BM_BallBoard_Engine)->Arg(n));
        unit(benchmark::RegisterBenchmark("BM_BallBoard_Chipmunk", BM_BallBoard_Chipmunk)->Arg(n));
#ifdef VARNEL_HAVE_BOX2D
        // Second argument: continuous collision (Box2D's default) on; at 5,000 balls its time-of-impact
        // passes take seconds a step, so it is measured up to 2,000.
        if (n <= 2000)
            unit(benchmark::RegisterBenchmark("BM_BallBoard_Box2D", BM_BallBoard_Box2D)->Args({n, 1}));
        unit(benchmark::RegisterBenchmark("BM_BallBoard_Box2D", BM_BallBoard_Box2D)->Args({n, 0}));
#endif
    }
    for (int n : {500, 2000, 5000}) {
        benchmark::RegisterBenchmark("BM_BallBoard_EngineBesideChipmunk", BM_BallBoard_EngineBesideChipmunk)
            ->Arg(n)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
#ifdef VARNEL_HAVE_BOX2D
    // The second argument switches continuous collision on for the first run and off for the
    // second; both use 2,000 balls.
    for (int ccd : {1, 0}) {
        benchmark::RegisterBenchmark("BM_BallBoard_EngineBesideBox2D", BM_BallBoard_EngineBesideBox2D)
            ->Args({2000, ccd})
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
#endif
    // A fixed count of 5 keeps the runs short, as each iteration builds a whole board and its pool
    // and then tears them down outside the timing.
    for (int n : {2000, 5000}) {
        benchmark::RegisterBenchmark("BM_BallBoard_EngineSetUp", BM_BallBoard_EngineSetUp)
            ->Arg(n)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return true;
}();

}  // namespace
