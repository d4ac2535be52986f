#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/ChestEquip.h"
#include "GameMain/Scripts/Data/Player/ItemInfo.h"
#include "GameMain/Scripts/Definition/EnumItemType.h"

namespace Varnel::Data {

// What the profile module does to the world outside the profile: the game events it fires, the screens it
// opens, sound volumes, the rewarded-ad request and the hero's battle stats. The game wires these to the
// framework; rule tests record them.
class ProfileServices {
public:
    virtual ~ProfileServices() = default;

    virtual void FireCoinChange() = 0;
    virtual void FireDiamondChange(std::int64_t lastDiamond, std::int64_t currentDiamond) = 0;
    virtual void FireHeroTokenChange(int heroToken) = 0;
    virtual void FireTicketSkipAdChange() = 0;
    virtual void FireUserItemChange(EnumItemType itemType) = 0;
    virtual void FireUpdateHeroInfo() = 0;
    virtual void FirePurchaseEnd(int shopItemId, bool isSuccessful) = 0;
    virtual void FireWatchAdSucceed() = 0;

    // The award screen (134) with the item stack (the last part on top) and the chest equipment.
    virtual void OpenAwardForm(std::vector<std::shared_ptr<ItemInfo>> items,
                               std::shared_ptr<std::vector<ChestEquip>> equipIdList) = 0;
    virtual void OpenAdNotReadyForm() = 0;
    virtual void SetSoundGroupVolume(const std::string& group, float volume) = 0;
    // Asks for a rewarded video; `answer` is called once, with true when the reward was earned.
    virtual void ShowVideoAd(std::function<void(bool)> answer, const std::string& placement) = 0;
    // The hero's current battle stats in StatsType order, or nothing when no hero unit is shown.
    virtual std::optional<std::array<float, 8>> PlayerBattleStats(int playerEntityId) = 0;
    virtual std::string GetText(int wordId) = 0;
};

}  // namespace Varnel::Data
