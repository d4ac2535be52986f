/*
 * Runs a counter up to the profile's current count in time with flying icons. Play takes that
 * count as the target, works out the value after each arrival with Steps, fires an event that
 * starts the run, and opens the fly screen with a callback that fires a further event per arrival.
 * The profile must already contain the amount, because the target is read once at the start and
 * the run counts back from it.
 */
#include "GameMain/Scripts/UI/UIItem/CounterFlyAnimation.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs2.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

namespace {

void FireStep(const BIorF& from, const BIorF& to, bool first, bool last, UIItemsFlyParam::ItemType type) {
    if (plat::EventPool* events = GameEntry::Event())
        events->Fire(nullptr, ItemUIChangeEventArgs2::Create(from, to, first, last, type));
}

BIorF CurrentCount(UIItemsFlyParam::ItemType type) {
    auto* player = FindData<Data::DataPlayer>();
    if (!player) return BIorF(0);
    // Only GEM reads the gem count; any other type falls through to the coins.
    if (type == UIItemsFlyParam::ItemType::GEM)
        return BIorF(static_cast<std::int64_t>(player->userData->gem));
    return BIorF(player->userData->coinNum.bi);
}

}  // namespace

// Rounding the step up lets the run reach the target within iconCount arrivals, and the clamp
// stops it overshooting. Target 100, amount 10, 3 icons: step (10 + 2) / 3 = 4, giving 94, 98,
// 100. With no icons, or a step of zero or less, the first value is the target itself.
std::vector<BIorF> CounterFlyAnimation::Steps(const BIorF& target, std::int64_t amount, int iconCount) {
    std::vector<BIorF> steps;
    const std::int64_t step = iconCount > 0 ? (amount + iconCount - 1) / iconCount : amount;
    plat::BigInteger value = target.bi - plat::BigInteger(amount);
    for (int i = 0; i < std::max(iconCount, 1); ++i) {
        plat::BigInteger next = value + plat::BigInteger(step);
        if (step <= 0 || next >= target.bi) next = target.bi;
        steps.push_back(BIorF(next));
        value = next;
    }
    return steps;
}

void CounterFlyAnimation::Play(UIItemsFlyParam::ItemType type, std::int64_t amount, int iconCount) {
    const BIorF target = CurrentCount(type);
    struct State {
        std::vector<BIorF> steps;
        BIorF value;
        std::size_t next = 0;
    };
    auto state = std::make_shared<State>();
    state->steps = Steps(target, amount, iconCount);
    state->value = BIorF(target.bi - plat::BigInteger(amount));
    FireStep(state->value, BIorF(0), true, false, type);
    // The state is shared through a pointer, so copies of this callback advance one common
    // position; arrivals beyond the last step do nothing.
    auto arrive = [state, type, target] {
        if (state->next >= state->steps.size()) return;
        BIorF to = state->steps[state->next++];
        FireStep(state->value, to, false, to.bi >= target.bi, type);
        state->value = to;
    };
    plat::UIModule* ui = GameEntry::UI();
    UIItemsFlyParam* param =
        UIItemsFlyParam::Create(type, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack, iconCount,
                                arrive, {plat::Vector3::zero()});
    auto opened = ui ? UIExtension::OpenUIForm(*ui, EnumUIForm::UIItemsFlyForm, param) : std::nullopt;
    if (!opened) {
        // No screen took the param over, so it goes back to the pool here.
        plat::ReferencePool::Release(param);
        // No icons will arrive: the counter shows its final value at once instead of staying hidden.
        FireStep(state->value, target, false, true, type);
    }
}

}  // namespace Varnel
