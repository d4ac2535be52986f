/*
 * Plays a gain as icons flying to a counter that steps up as they arrive. PlayFlyItemAnim reads
 * the present count from the profile, so the gain must already be booked there, and has Steps
 * split it into one interval per icon. The fly form gets a callback that fires the next interval
 * as an item change event each time it is called.
 */
#include "GameMain/Scripts/UI/UIShop/ShopFlyRoutine.h"

#include <cmath>
#include <memory>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

using ItemType = UIItemsFlyParam::ItemType;

std::vector<ShopFlyRoutine::Step> ShopFlyRoutine::Steps(int deltaItemCount, int flyItemCount,
                                                        std::int64_t now) {
    std::vector<Step> steps;
    if (flyItemCount <= 0) return steps;
    // Rounded up, because a rounded-down share could leave the steps short of the total: a gain of
    // 10 over 6 icons gives ceil(1.67) = 2 per icon.
    const auto itemCountEveryFlyGem = static_cast<std::int64_t>(
        std::ceil(static_cast<double>(deltaItemCount) / static_cast<double>(flyItemCount)));
    const std::int64_t nowItemCount = now;
    std::int64_t lastItemCount = nowItemCount - deltaItemCount;
    for (int i = 0; i < flyItemCount; ++i) {
        Step s{lastItemCount, lastItemCount + itemCountEveryFlyGem, false};
        // With `now` at 110, that gain steps 100-102, 102-104 and so on to 108-110. The fifth step
        // reaches the target and is marked last; the sixth is 110-110 and is marked last too.
        if (s.to >= nowItemCount) {
            s.isLast = true;
            s.to = nowItemCount;
        }
        steps.push_back(s);
        lastItemCount = s.to;
    }
    return steps;
}

std::int64_t ShopFlyRoutine::CounterOf(const Data::DataPlayer& player, ItemType itemType) {
    const auto& user = *player.userData;
    switch (itemType) {
        case ItemType::GEM:
            return user.gem;
        case ItemType::COIN:
            return static_cast<std::int64_t>(user.coinNum);
        case ItemType::ADTICKET:
            return user.ticketSkipAd;
        case ItemType::RARECHESTKEY:
            return user.rareKey;
        case ItemType::EPICCHESTKEY:
            return user.epicKey;
        default:
            return 0;
    }
}

void ShopFlyRoutine::PlayFlyItemAnim(int deltaItemCount, int flyItemCount, ItemType itemType) {
    ::DataComponent* data = GameEntry::Data();
    auto* player = data ? data->GetData<Data::DataPlayer>() : nullptr;
    plat::UIModule* ui = GameEntry::UI();
    if (!player || !ui) return;
    auto steps = std::make_shared<std::vector<Step>>(
        Steps(deltaItemCount, flyItemCount, CounterOf(*player, itemType)));
    // The position sits behind a shared pointer, like the steps, so that copies of the callback
    // advance one common position and the data lives as long as a copy is held.
    auto next = std::make_shared<size_t>(0);
    auto arrival = [steps, next, itemType] {
        // Calls beyond the prepared steps do nothing, which also covers the empty list of a
        // `flyItemCount` of 0 or less.
        if (*next >= steps->size()) return;
        const Step& s = (*steps)[(*next)++];
        if (plat::EventPool* events = GameEntry::Event())
            events->Fire(nullptr, ItemUIChangeEventArgs::Create(s.from, s.to, false, s.isLast, itemType));
    };
    UIExtension::OpenUIForm(
        *ui, EnumUIForm::UIItemsFlyForm,
        UIItemsFlyParam::Create(itemType, UIItemsFlyParam::FlyTrackType::PointExplosion_PointBack,
                                flyItemCount, arrival, {plat::Vector3{0, 0, 0}}));
}

}  // namespace Varnel
