/*
 * Prepares a ball board when it starts and runs its drop. Start finds the named parts, then
 * numbers the fences into m_fenceDic, which the mirror, the rolls and the upgrade draw all walk.
 * After that Update follows the held mouse button: it moves the dropper and starts the SpawnBalls
 * coroutine, which asks for each ball through an event and reports the end of the drop with
 * BallLevelBeginEventArgs. The balls themselves are made by the listener of those events; this
 * class only records the ones that hold-up fences report to it.
 */
#include "GameMain/Scripts/Level/BallLevelManager.h"

#include <algorithm>
#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/CellText.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityBall.h"
#include "GameMain/Scripts/Entity/EntityLogic/Ball/EntityFence.h"
#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Event/BallLevelFenceBonusMultipEventArgs.h"
#include "GameMain/Scripts/Event/BalllevelAddFenceMultiEventArgs.h"
#include "GameMain/Scripts/Event/SpawnBallEventArgs.h"
#include "GameMain/Scripts/Utility/RandomUtility.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(BallLevelManager);

namespace {

BallLevelManager* g_current = nullptr;

// With no event pool nobody takes the arguments over, so they are returned to the reference pool
// here.
void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* pool = GameEntry::Event()) {
        pool->Fire(nullptr, e);
    } else {
        plat::ReferencePool::Release(e);
    }
}

// Move fences carry a multiplier as well, so they share the rolls, the guarantee and the upgrade
// draw.
bool IsMultiplying(const EntityFence* f) {
    return f->fenceType == FenceType::Multiplier || f->fenceType == FenceType::Move;
}

bool IsMultiFence(const EntityFence* f) {
    return f->gameObject()->name() == "MultiFence";
}

// Box bounds of an object's 2D box collider in world space.
bool BoxEdges(plat::Transform* t, float& left, float& right) {
    if (!t) return false;
    auto* box = t->gameObject()->GetComponent<plat::BoxCollider2D>();
    if (!box) return false;
    plat::Bounds b = box->bounds();
    left = b.min().x;
    right = b.max().x;
    return true;
}

}  // namespace

BallLevelManager* BallLevelManager::Current() {
    return g_current;
}

void BallLevelManager::IsolateMeasureLayer() {
    for (int layer = 0; layer < plat::PhysicsWorld::LayerCount; ++layer)
        plat::Physics2D::IgnoreLayerCollision(MeasureLayer, layer);
}

void BallLevelManager::Awake() {
    g_current = this;
    IsolateMeasureLayer();
    m_ballLine = transform()->Find("Root/BallLine");
}

void BallLevelManager::OnDestroy() {
    // When boards change over, the new one may wake before the old one is destroyed; the test
    // keeps the old one from wiping the new pointer.
    if (g_current == this) g_current = nullptr;
}

void BallLevelManager::Start() {
    m_uiBehavior = gameObject()->GetComponent<::UIBehavior>();
    if (!m_uiBehavior) m_uiBehavior = gameObject()->AddComponent<::UIBehavior>();
    m_mainCamera = plat::Camera::main();
    m_handParent = m_uiBehavior->FindTransForm("HandParent");
    m_roundHand = m_uiBehavior->FindTransForm("RoundHand");
    m_spawnPoint = m_uiBehavior->FindTransForm("SpawnPoint");
    if (plat::Transform* bounds = m_uiBehavior->FindTransForm("LevelBounds"))
        m_levelBoundsCollider = bounds->gameObject()->GetComponent<plat::BoxCollider2D>();
    m_remainBallsTextTransform = m_roundHand ? m_roundHand->Find("RemainBallsText") : nullptr;
    if (m_remainBallsTextTransform)
        m_remainBallsText =
            m_remainBallsTextTransform->gameObject()->GetComponentInChildren<plat::WorldText>(true);
    m_fences = m_uiBehavior->FindTransForm("Fences");
    m_ballLevelContent = m_uiBehavior->FindTransForm("Content");
    m_leftWall = m_uiBehavior->FindTransForm("LeftWall");
    m_rightWall = m_uiBehavior->FindTransForm("RightWall");
    // The walls are left out of this check: WallLimits answers false when one is missing.
    for (plat::Transform* t : {m_handParent, m_roundHand, m_spawnPoint, m_fences, m_ballLevelContent}) {
        if (!t) plat::Log::Error("Ball board '{}' misses a named part.", gameObject()->name());
    }
    if (!m_levelBoundsCollider)
        plat::Log::Error("Ball board '{}' has no LevelBounds box.", gameObject()->name());

    if (m_levelBoundsCollider) {
        plat::Bounds b = m_levelBoundsCollider->bounds();
        // The edges are read before MirrorBoard can flip the content, and they limit the dropper
        // in MoveDropper.
        m_leftBoundsPosX = b.center.x - b.extents.x;
        m_rightBoundsPosX = b.center.x + b.extents.x;
    }
    m_fenceDic.clear();
    m_balls.clear();
    m_bonusMultiplier = (m_fences && m_fences->childCount() > 0) ? m_fences->GetChild(0) : nullptr;
    // The order matters. InitData may switch the bonus fence on, and NumberFences skips inactive
    // children, so a later switch would leave that fence out of the map. The mirror, both rolls
    // and the upgrade draw then need the filled map, as they find their fences only there.
    InitData();
    NumberFences();
    if (RandomUtility::RandomFloat(0.0f, 1.0f) < 0.5f) MirrorBoard();
    RollMultipliers();
    RollDecreaseCounts();
    SelectRandomFenceToUpgrade();
    // A board with nothing to drop would wait for ever for its first hold: it is dropped at once.
    if (m_remainBallsCount <= 0.0f) {
        plat::Log::Warning("Ball board loaded with {} balls: it ends at once.", ballsCount);
        m_hasReleasedBalls = true;
        Fire(BallLevelBeginEventArgs::Create(true));
    }
}

void BallLevelManager::InitData() {
    m_remainBallsCount = ballsCount;
    ShowRemainBalls();
    if (IsAddBonusMultiplier && m_bonusMultiplier &&
        m_bonusMultiplier->gameObject()->name().find("Multi") != std::string::npos) {
        // The first child of Fences takes the bonus role only if its name contains "Multi"; on
        // other boards the request is passed over without an event.
        m_bonusMultiplier->gameObject()->SetActive(true);
        Fire(BallLevelFenceBonusMultipEventArgs::Create());
    }
}

void BallLevelManager::NumberFences() {
    if (!m_fences) return;
    for (int i = 0; i < m_fences->childCount(); ++i) {
        plat::Transform* child = m_fences->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        auto* fence = child->gameObject()->GetComponent<EntityFence>();
        if (!fence) continue;
        // The id is the sibling index, so inactive children and children without a fence leave
        // gaps: with child 0 switched off the ids start at 1. Ids must not be used as positions in
        // a list.
        fence->currentFenceId = child->GetSiblingIndex();
        m_fenceDic[fence->currentFenceId] = fence;
    }
}

bool BallLevelManager::IsMirrored() const {
    return m_ballLevelContent && m_ballLevelContent->localScale().x < 0.0f;
}

void BallLevelManager::MirrorBoard() {
    // The engine has no rotation about the vertical axis: a half turn about it is a mirror in x.
    if (!m_ballLevelContent) return;
    plat::Vector3 s = m_ballLevelContent->localScale();
    // Forcing the sign keeps the content mirrored whatever it was before, while the labels below
    // have their sign flipped. The two agree only if this runs once per board.
    m_ballLevelContent->SetLocalScale({-std::fabs(s.x), s.y, s.z});
    // A second mirror inside the mirrored content cancels the first, so texts and icons read the
    // right way round while the fence itself stays mirrored.
    auto unmirror = [](plat::Transform* t) {
        if (!t) return;
        plat::Vector3 ls = t->localScale();
        t->SetLocalScale({-ls.x, ls.y, ls.z});
    };
    for (auto& [id, fence] : m_fenceDic) {
        plat::Transform* ft = fence->transform();
        if (IsMultiFence(fence)) {
            unmirror(ft->Find("BonusText"));
            unmirror(ft->Find("BonusText2"));
        }
        unmirror(ft->Find("Num"));
        unmirror(ft->Find("FenceMask/Icon"));
    }
}

void BallLevelManager::RollMultipliers() {
    for (auto& [id, fence] : m_fenceDic) {
        // The fence named MultiFence keeps the multiplier it was set up with; the others draw from
        // their own weight string.
        if (!IsMultiplying(fence) || IsMultiFence(fence)) continue;
        fence->ballSpawnMultiplier = static_cast<float>(GetRandomFenceMultiple(fence->randomMultipleWeight));
        fence->UpdateFenceMultipleText();
        fence->UpdateFenceInnerBg();
    }
    ApplyGuarantee();
}

// Lifts a poor roll, where a multiplier of 4 or more counts as high. Boards with 5 or 6 fences get
// at least one high fence, those with 7 or more get two if enough fences multiply, and smaller
// boards stay as rolled. HighFenceMultipleStr lists nothing below 4, so each raise surely yields a
// high one.
void BallLevelManager::ApplyGuarantee() {
    std::vector<EntityFence*> candidates;
    for (auto& [id, fence] : m_fenceDic) {
        if (IsMultiplying(fence)) candidates.push_back(fence);
    }
    // The board size counts every numbered fence, not just the multiplying ones.
    std::size_t count = m_fenceDic.size();
    auto high = [](const EntityFence* f) { return f->ballSpawnMultiplier >= 4.0f; };
    auto raise = [](EntityFence* f) {
        f->ballSpawnMultiplier = static_cast<float>(GetRandomFenceMultiple(HighFenceMultipleStr));
        f->UpdateFenceMultipleText();
        f->UpdateFenceInnerBg();
    };
    if (candidates.empty()) return;
    if (count == 5 || count == 6) {
        if (std::none_of(candidates.begin(), candidates.end(), high)) {
            raise(candidates[RandomUtility::RandomInt(0, static_cast<int>(candidates.size()))]);
        }
    } else if (count >= 7) {
        int n = static_cast<int>(std::count_if(candidates.begin(), candidates.end(), high));
        // For 8 fences with multipliers 5, 2 and 3, n is 1 and one raise is due: the low list
        // sorts to 2, 3 and the fence with 2 is redrawn. With n = 0 the two lowest are redrawn.
        if (n <= 1) {
            std::vector<EntityFence*> low;
            for (EntityFence* f : candidates) {
                if (!high(f)) low.push_back(f);
            }
            // The stable sort leaves equal multipliers in id order, so ties go to the lower id.
            std::stable_sort(low.begin(), low.end(), [](const EntityFence* a, const EntityFence* b) {
                return a->ballSpawnMultiplier < b->ballSpawnMultiplier;
            });
            for (int i = 0; i < 2 - n && i < static_cast<int>(low.size()); ++i) raise(low[i]);
        }
    }
}

void BallLevelManager::RollDecreaseCounts() {
    for (auto& [id, fence] : m_fenceDic) {
        if (fence->fenceType != FenceType::DecreaseBall) continue;
        fence->decreaseBallNum = static_cast<float>(GetRandomFenceMultiple(fence->randomDecreaseWeight));
        fence->UpdateFenceDecreaseText();
    }
}

void BallLevelManager::HandleBallLevelChangeFenceMultiple() {
    RollMultipliers();
    RollDecreaseCounts();
}

bool BallLevelManager::IsFlipBallLevel() {
    return RandomUtility::RandomFloat(0.0f, 1.0f) < 0.5f;
}

// Draws up to three different fences: each pick is erased from the candidates, so none comes
// twice. MultiFence and fences whose mask is showing are not eligible. The amount is only stored
// on the fence here; the event tells the listener which fences were chosen.
void BallLevelManager::SelectRandomFenceToUpgrade() {
    if (UpgradeMultiplierCount == 0.0f) return;
    std::vector<EntityFence*> candidates;
    for (auto& [id, fence] : m_fenceDic) {
        if (!IsMultiplying(fence) || IsMultiFence(fence)) continue;
        if (fence->mask() && fence->mask()->gameObject()->activeSelf()) continue;
        candidates.push_back(fence);
    }
    m_upgradeList.clear();
    int picks = std::min<int>(3, static_cast<int>(candidates.size()));
    for (int i = 0; i < picks; ++i) {
        int k = RandomUtility::RandomInt(0, static_cast<int>(candidates.size()));
        EntityFence* f = candidates[k];
        candidates.erase(candidates.begin() + k);
        f->addFenceMultiplerCount = UpgradeMultiplierCount;
        m_upgradeList.push_back(f);
    }
    // The event carries a pointer to the member list, not a copy, so the list has to stay alive
    // and unchanged until the event is handled. It is fired even when no fence was eligible.
    Fire(BalllevelAddFenceMultiEventArgs::Create(&m_upgradeList));
}

plat::OrderedDictionary<int, int> BallLevelManager::ParseWeightString(const std::string& weights) {
    plat::OrderedDictionary<int, int> out;
    if (weights.empty()) return out;
    for (const std::string& piece : Data::CellText::Split(weights, '|')) {
        int value = 0, weight = 0;
        if (!Data::CellText::TryParseIntPair(piece, '_', value, weight)) {
            plat::Log::Error("Weight string '{}' holds '{}', which is no value_weight pair.", weights, piece);
            continue;
        }
        out.Set(value, weight);
    }
    return out;
}

// Walks the running sum of weights until it passes a draw from 0 to total - 1. For
// "4_60|5_35|6_10|7_3|8_1" the total is 109; a draw of 70 is not below 60 but is below 95, so the
// answer is 5. Entries with zero or negative weight are dropped first, as they would distort the
// sum.
int BallLevelManager::GetRandomFenceMultiple(const std::string& weights) {
    std::vector<std::pair<int, int>> kept;
    int total = 0;
    for (const auto& [value, weight] : ParseWeightString(weights)) {
        if (weight <= 0) continue;
        kept.emplace_back(value, weight);
        total += weight;
    }
    if (kept.empty()) {
        plat::Log::Error("Weight string '{}' has no entry with a positive weight.", weights);
        return 1;
    }
    int r = RandomUtility::RandomInt(0, total);
    int sum = 0;
    for (const auto& [value, weight] : kept) {
        sum += weight;
        if (r < sum) return value;
    }
    return kept.front().first;
}

// The line is looked up in Awake, so this answers before Start has run; without a line the board's
// own height serves.
float BallLevelManager::GetBallLinePosY() const {
    return m_ballLine ? m_ballLine->position().y : transform()->position().y;
}

EntityFence* BallLevelManager::FindFenceWithId(int fenceId) const {
    auto it = m_fenceDic.find(fenceId);
    return it == m_fenceDic.end() ? nullptr : it->second;
}

void BallLevelManager::ComputeBallsNumOnFence(EntityFence* fence, EntityBall* ball, int count) {
    if (!fence || fence->fenceType != FenceType::HoldUpBall) return;
    // Balls are kept as handles because they can go away before the board does;
    // ClearBallTouchingFenceIds skips the ones that read as null.
    m_balls.emplace_back(ball);
    plat::Log::Debug("add ball");
    fence->UpdateHoldUpBallNumText(count, ball);
}

void BallLevelManager::ClearBallTouchingFenceIds(int fenceId) {
    for (const auto& handle : m_balls) {
        EntityBall* ball = handle.get();
        if (!ball || !ball->Visible() || !ball->touchingFenceIds()) continue;
        if (fenceId >= 0 && !ball->touchingFenceIds()->ContainsKey(fenceId)) continue;
        ball->ClearTouchingFenceIds();
    }
}

bool BallLevelManager::WallLimits(float& leftMinX, float& rightMaxX) const {
    float l1, r1, l2, r2;
    if (!BoxEdges(m_leftWall, l1, r1) || !BoxEdges(m_rightWall, l2, r2)) return false;
    leftMinX = l1;
    rightMaxX = r2;
    return true;
}

// A deque does not move its elements when it grows at the end, so pointers handed out earlier stay
// valid. A vector of lists would break them when it reallocates.
const std::vector<int>* BallLevelManager::KeepReboundList(std::vector<int> list) {
    m_reboundLists.push_back(std::move(list));
    return &m_reboundLists.back();
}

void BallLevelManager::ShowRemainBalls() {
    if (m_remainBallsText) m_remainBallsText->SetText(plat::NetFormat("{0}", m_remainBallsCount));
}

void BallLevelManager::Update() {
    MoveDropper();
}

// Acts while the button is held and the pointer is off the UI. The dropper keeps its height and
// only its x follows the mouse, within 0.5 of the left edge and 0.2 of the right: for edges -3 and
// 3 that is -2.5 to 2.8.
void BallLevelManager::MoveDropper() {
    if (!plat::Input::GetMouseButton(0)) return;
    if (plat::EventSystem::Instance().IsPointerOverGameObject()) return;
    if (m_mainCamera && m_handParent) {
        plat::Vector3 mouse = plat::Input::mousePosition();
        plat::Vector3 world = m_mainCamera->ScreenToWorldPoint(mouse);
        float lo = m_leftBoundsPosX + 0.5f;
        float hi = m_rightBoundsPosX - 0.2f;
        float x = world.x < lo ? lo : std::min(world.x, hi);
        plat::Vector3 p = m_handParent->position();
        m_handParent->SetPosition({x, p.y, p.z});
        m_handParent->SetRotationZ(-90.0f);
        // The counter hangs below the turned hand, so it is turned back by the same 90 degrees to
        // stay upright.
        if (m_remainBallsTextTransform) m_remainBallsTextTransform->SetLocalRotationZ(90.0f);
    }
    // The hold lasts many frames; m_isSpawning keeps the later ones from starting a second drop,
    // and after the last ball the count of 0 does.
    if (m_remainBallsCount > 0.0f && !m_isSpawning) StartCoroutine(SpawnBalls(static_cast<int>(ballsCount)));
}

// Waits 0.2 s, then asks for one ball every 0.15 s: three balls go at 0.2, 0.35 and 0.5 s, and the
// begin event follows at 0.65 s. The spawn point is read anew for each ball, so dragging during
// the drop spreads the balls.
plat::Coroutine BallLevelManager::SpawnBalls(int count) {
    m_isSpawning = true;
    co_await plat::WaitForSeconds{0.2f};
    for (int i = 0; i < count; ++i) {
        plat::Vector3 p = m_spawnPoint ? m_spawnPoint->position() : transform()->position();
        Fire(SpawnBallEventArgs::Create({p.x, p.y}, 0.0f, nullptr, -1, false));
        m_remainBallsCount -= 1.0f;
        ShowRemainBalls();
        co_await plat::WaitForSeconds{0.15f};
    }
    m_hasReleasedBalls = true;
    // Listeners start waiting for the board to rest on this event, so it must come after the last
    // ball was asked for.
    Fire(BallLevelBeginEventArgs::Create(true));
    m_isSpawning = false;
}

}  // namespace Varnel
