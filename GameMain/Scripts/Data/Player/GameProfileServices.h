#pragma once

#include <memory>
#include <stack>
#include <vector>

#include "GameMain/Scripts/Data/Player/ProfileServices.h"

namespace Varnel::Data {

// The profile's outside world in the running game: events through the event pool, screens through the
// UI module, volumes through the sound module, rewarded videos through the ad manager.
class GameProfileServices : public ProfileServices {
public:
    explicit GameProfileServices(void* sender) : m_sender(sender) {}

    void FireCoinChange() override;
    void FireDiamondChange(std::int64_t lastDiamond, std::int64_t currentDiamond) override;
    void FireHeroTokenChange(int heroToken) override;
    void FireTicketSkipAdChange() override;
    void FireUserItemChange(EnumItemType itemType) override;
    void FireUpdateHeroInfo() override;
    void FirePurchaseEnd(int shopItemId, bool isSuccessful) override;
    void FireWatchAdSucceed() override;
    void OpenAwardForm(std::vector<std::shared_ptr<ItemInfo>> items,
                       std::shared_ptr<std::vector<ChestEquip>> equipIdList) override;
    void OpenAdNotReadyForm() override;
    void SetSoundGroupVolume(const std::string& group, float volume) override;
    void ShowVideoAd(std::function<void(bool)> answer, const std::string& placement) override;
    std::optional<std::array<float, 8>> PlayerBattleStats(int playerEntityId) override;
    std::string GetText(int wordId) override;

private:
    void* m_sender;
    // The award screen reads these while it pays out, so they live until the next opening.
    std::stack<ItemInfo> m_awardItems;
    std::shared_ptr<std::vector<ChestEquip>> m_awardEquips;
};

}  // namespace Varnel::Data
