/*
 * Flies icons from a start point to a named end point and then closes the screen. OnOpen copies
 * what it needs from the param, gathers the icon objects under the item root, clones more if there
 * are too few, and hands over to one track. The tracks set up tweens owned by this form; the
 * explosion track counts landings through Arrive, the others close without it. OnClose kills those
 * tweens and hides the icons, which stay under the root for the next opening.
 */
#include "GameMain/Scripts/UI/UIItem/UIItemsFlyForm.h"

#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIItemsFlyForm);

using ItemType = UIItemsFlyParam::ItemType;

// Types can share a sprite and differ in where they fly (COIN and BATTLECOIN), or share an end
// point and differ in sprite (COIN and Food). The default has an empty sprite, which OnOpen logs
// before it flies the icons with no sprite set.
UIItemsFlyForm::Target UIItemsFlyForm::TargetOf(ItemType type) {
    switch (type) {
        case ItemType::GEM:
            return {"icon_zuanshi", "gemEndPoint"};
        case ItemType::COIN:
            return {"icon_jinbi", "coinEndPoint"};
        case ItemType::DUNGEONKEY:
            return {"icon_yaoshi", "greenKeyEndPoint"};
        case ItemType::BATTLECOIN:
            return {"icon_jinbi", "battleCoinEndPoint"};
        case ItemType::ADTICKET:
            return {"icon_quan", "adTicketEndPoint"};
        case ItemType::REDBOTTLE:
            return {"icon_yaoshui", "coinEndPoint"};
        case ItemType::Food:
            return {"icon_darou", "coinEndPoint"};
        case ItemType::BattleGem:
            return {"icon_zuanshi", "battlingform_gemEndPoint"};
        default:
            return {"", "shopPoint"};
    }
}

void UIItemsFlyForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    m_behavior = b;
    m_template = b->FindGameObject("Item");
    m_root = b->FindTransForm("ItemRoot");
    if (plat::GameObject* t = m_template.get()) t->SetActive(false);
}

// The end point is found by name at the moment of the call, so m_endPoint has to be set before a
// track starts. A name that is not found gives the world origin.
plat::Vector3 UIItemsFlyForm::EndPosition() const {
    plat::Transform* end = m_behavior.get() ? m_behavior->FindTransForm(m_endPoint) : nullptr;
    return end ? end->position() : plat::Vector3::zero();
}

void UIItemsFlyForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    auto* param = static_cast<UIItemsFlyParam*>(userData);
    if (!param) {
        CloseAfterOpening();
        return;
    }
    // Copied into members because the tweens run on after OnOpen has returned.
    m_type = param->FlyItemType;
    m_count = param->ItemCount;
    m_callback = param->competedCallback;
    m_arrived = 0;
    if (param->PassPointsInPath.empty()) {
        plat::Log::Warning("UIItemsFlyForm: no start point given; the icons start at the centre.");
        m_start = plat::Vector3::zero();
    } else {
        const plat::Vector3& p = param->PassPointsInPath[0];
        // Path points are scaled by 100 into the local units of the icons: (1.5, -2, 0) becomes
        // (150, -200, 0). Points after the first are not read.
        m_start = {p.x * 100.0f, p.y * 100.0f, p.z * 100.0f};
    }
    // Nothing would arrive, and an open screen would refuse every later request.
    if (m_count <= 0) {
        plat::Log::Warning("UIItemsFlyForm: {} icons to fly; closing at once.", m_count);
        CloseAfterOpening();
        return;
    }
    plat::Transform* root = m_root.get();
    plat::GameObject* itemTemplate = m_template.get();
    if (!root || !itemTemplate) {
        plat::Log::Error("UIItemsFlyForm: the template has no \"Item\" or \"ItemRoot\".");
        CloseAfterOpening();
        return;
    }
    // Existing children of the root come first, including clones from earlier openings, so new
    // clones are made only for the shortfall: 4 children and 6 icons make 2 clones.
    m_items.clear();
    for (int i = 0; i < root->childCount(); ++i) {
        plat::Transform* child = root->GetChild(i);
        FlyItem fly;
        fly.item = child->gameObject();
        if (child->childCount() > 0) fly.icon = child->GetChild(0)->gameObject()->GetComponent<plat::Image>();
        m_items.push_back(fly);
    }
    Target target = TargetOf(m_type);
    m_endPoint = target.endPoint;
    const plat::Sprite* sprite = nullptr;
    if (target.sprite.empty()) {
        plat::Log::Error("UIItemsFlyForm: item type {} has no flying icon.", static_cast<int>(m_type));
        plat::Log::Info("xxxx");
    } else {
        sprite = SpriteLoadManage::Sprite("Icons", target.sprite);
    }
    for (int i = 0; i < m_count; ++i) {
        if (i >= static_cast<int>(m_items.size())) {
            plat::GameObject* clone = plat::GameObject::Instantiate(itemTemplate, root, false);
            clone->SetActive(false);
            FlyItem fly;
            fly.item = clone;
            if (clone->transform()->childCount() > 0)
                fly.icon = clone->transform()->GetChild(0)->gameObject()->GetComponent<plat::Image>();
            m_items.push_back(fly);
        }
        if (plat::Image* image = m_items[i].icon.get()) {
            image->SetSprite(sprite);
            // The icons must not catch taps meant for what lies beneath them.
            image->raycastTarget = false;
            if (plat::RectTransform* r = image->gameObject()->rectTransform())
                r->SetSizeDelta({IconSize, IconSize});
        }
    }
    switch (param->FlyType) {
        case UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack:
            PlayExplosionTrack();
            break;
        case UIItemsFlyParam::FlyTrackType::PointToPoint:
            PlayPointToPointTrack();
            break;
        case UIItemsFlyParam::FlyTrackType::SceneDropCoin:
            PlaySceneDropTrack();
            break;
    }
}

// The call belongs to this form, so a close that comes first cancels it through KillOwner in
// OnClose.
void UIItemsFlyForm::CloseAfterOpening() {
    // The opening's fade-in, which runs after OnOpen, would stop a close started inside it.
    plat::Tween::DelayedCall(
        0.0f, [this] { Close(true); }, true)
        ->SetOwner(this);
}

// The callback runs before the close because OnClose clears it. With 6 icons, the sixth landing
// closes the screen.
void UIItemsFlyForm::Arrive() {
    if (m_callback) m_callback();
    if (++m_arrived >= m_count) Close();
}

// An icon grows while it bursts out to a random point near the start, then shrinks on its way to
// the end point. Icon i sets off i * 0.05 s late and needs 0.7 + 0.5 s, so the first of 6 lands at
// 1.2 s and the last at 1.45 s.
void UIItemsFlyForm::PlayExplosionTrack() {
    const plat::Vector3 end = EndPosition();
    plat::Random& random = plat::Random::Global();
    for (int i = 0; i < m_count; ++i) {
        plat::GameObject* go = m_items[i].item.get();
        if (!go) continue;
        plat::Transform* t = go->transform();
        go->SetActive(true);
        // Reverses the sibling order: with 6 icons, icon 0 asks for index 5 and icon 5 for index
        // 0.
        t->SetSiblingIndex(m_count - 1 - i);
        t->SetLocalScale({0, 0, 0});
        // The start and the burst are in local coordinates, while the flight home uses DOMove with
        // the world position from EndPosition.
        t->SetLocalPosition(m_start);
        plat::Vector3 mid = m_start + plat::Vector3(static_cast<float>(random.Range(-170, 170)),
                                                    static_cast<float>(random.Range(-170, 170)), 0);
        plat::Tween::DelayedCall(i * 0.05f, [this, t, mid, end] {
            plat::DOScale(t, 1.2f, 0.7f)->SetEase(plat::Ease::OutBack)->SetOwner(this);
            plat::DOLocalMove(t, mid, 0.7f)
                ->SetEase(plat::Ease::OutBack)
                ->SetOwner(this)
                ->OnComplete([this, t, end] {
                    plat::DOScale(t, 0.6f, 0.5f)->SetEase(plat::Ease::InBack)->SetOwner(this);
                    plat::DOMove(t, end, 0.5f)
                        ->SetEase(plat::Ease::InBack)
                        ->SetOwner(this)
                        ->OnComplete([this] { Arrive(); });
                });
        })->SetOwner(this);
    }
}

void UIItemsFlyForm::PlayPointToPointTrack() {
    const plat::Vector3 end = EndPosition();
    plat::Random& random = plat::Random::Global();
    for (int i = 0; i < m_count; ++i) {
        plat::GameObject* go = m_items[i].item.get();
        if (!go) continue;
        go->SetActive(true);
        go->transform()->SetLocalScale({1, 1, 1});
        go->transform()->SetLocalPosition(m_start);
        plat::DOMove(go->transform(), end, random.UniformInclusive(0.9f, 1.1f))
            ->SetEase(plat::Ease::OutQuad)
            ->SetOwner(this);
    }
    // The longest flight possible is 1.1 s, so the close waits that long rather than counting
    // landings.
    plat::Tween::DelayedCall(1.1f, [this] { Close(); })->SetOwner(this);
}

// Flies icon 0 alone, whatever the count, and therefore runs the callback itself instead of going
// through Arrive, which would wait for m_count landings. Index 0 exists because OnOpen turns away
// counts of zero or less.
void UIItemsFlyForm::PlaySceneDropTrack() {
    plat::GameObject* go = m_items[0].item.get();
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition(m_start);
    plat::DOMove(go->transform(), EndPosition(), plat::Random::Global().UniformInclusive(0.5f, 0.6f))
        ->SetEase(plat::Ease::OutQuad)
        ->SetOwner(this)
        ->OnComplete([this] {
            if (m_callback) m_callback();
            Close();
        });
}

void UIItemsFlyForm::PlayDropTrack() {
    if (m_items.empty()) return;
    plat::GameObject* go = m_items[0].item.get();
    if (!go) return;
    plat::Transform* t = go->transform();
    plat::Random& random = plat::Random::Global();
    go->SetActive(true);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition(m_start);
    const plat::Vector3 from = t->position();
    const float distance = random.UniformInclusive(100.0f, 200.0f);
    const float dx = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    const float dy = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    // Splits the distance evenly over x and y: 141.4 gives about 100 on each axis, so dx = 1 and
    // dy = -1 put the target at (+100, -100) from the start.
    const float diagonal = distance / std::sqrt(2.0f);
    const plat::Vector3 target = from + plat::Vector3(dx * diagonal, dy * diagonal, 0);
    // The first arc covers 80% of the way in 0.4 s and the second the remaining 20% in 0.1 s,
    // which keeps the pace about even across both.
    const plat::Vector3 first = from + (target - from) * 0.8f;
    // Raises the midpoint by 0.6 to 1.0 of the leg's length so that the leg bows upward: a leg
    // from (0, 0) to (80, -80) is about 113 long, so its control point lies 68 to 113 above (40,
    // -40).
    auto control = [&random](plat::Vector3 a, plat::Vector3 b) {
        plat::Vector3 middle = (a + b) * 0.5f;
        float length = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
        return middle + plat::Vector3(0, length * random.UniformInclusive(0.6f, 1.0f), 0);
    };
    const plat::Vector3 c1 = control(from, first);
    const plat::Vector3 c2 = control(first, target);
    plat::DOQuadBezier(t, c1, first, 0.4f)
        ->SetEase(plat::Ease::Linear)
        ->SetOwner(this)
        ->OnComplete([=, this] {
            plat::DOQuadBezier(t, c2, target, 0.1f)
                ->SetEase(plat::Ease::Linear)
                ->SetOwner(this)
                ->OnComplete([this, t] {
                    plat::Tween::DelayedCall(1.0f, [this, t] {
                        plat::DOMove(t, EndPosition(), plat::Random::Global().UniformInclusive(0.9f, 1.1f))
                            ->SetEase(plat::Ease::OutQuad)
                            ->SetOwner(this)
                            ->OnComplete([this] { Close(); });
                    })->SetOwner(this);
                });
        });
}

void UIItemsFlyForm::OnClose(bool isShutdown, void* userData) {
    // Tweens and delayed calls of this opening end here; none may call back into a later one.
    plat::Tween::KillOwner(this);
    // Hidden and put back to neutral, since the next opening collects these same objects from the
    // root.
    for (FlyItem& fly : m_items) {
        if (plat::GameObject* go = fly.item.get()) {
            go->transform()->SetLocalPosition(plat::Vector3::zero());
            go->transform()->SetLocalScale({1, 1, 1});
            go->SetActive(false);
        }
    }
    m_items.clear();
    m_callback = nullptr;
    UGuiFormEx::OnClose(isShutdown, userData);
}

}  // namespace Varnel
