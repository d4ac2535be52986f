/*
 * Turns the profile's requests into calls on the running game. The Fire methods each create one
 * event and send it under the stored sender, while the others look up the UI, sound, ad or entity
 * service at the moment of the call. A service that is absent ends the request quietly, with a log
 * line or with a negative answer, so the profile can call these at any time. The award screen is
 * the one case with state: its data is kept in members because the screen receives pointers to
 * them.
 */
#include "GameMain/Scripts/Data/Player/GameProfileServices.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Entity/EntityLogic/EntityUnit/CombatUnit.h"
#include "GameMain/Scripts/Event/GameEventFire.h"
#include "GameMain/Scripts/Event/PlayerCoinChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerDiamondChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerHeroTokenChangeEventArgs.h"
#include "GameMain/Scripts/Event/PlayerTicketSkipAdChangeEventArgs.h"
#include "GameMain/Scripts/Event/PurchaseEndEventArgs.h"
#include "GameMain/Scripts/Event/UpdateHeroInfoEventArgs.h"
#include "GameMain/Scripts/Event/UserItemChangeEventArgs.h"
#include "GameMain/Scripts/Event/WatchAdSucceedEventArgs.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BattlingUnit.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIAwardParam.h"
#include "platform/core/Log.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel::Data {

void GameProfileServices::FireCoinChange() {
    FireGameEvent(m_sender, PlayerCoinChangeEventArgs::Create());
}

// Carries the balance before and after the change, so a listener can work out the difference
// without asking the profile.
void GameProfileServices::FireDiamondChange(std::int64_t lastDiamond, std::int64_t currentDiamond) {
    FireGameEvent(m_sender, PlayerDiamondChangeEventArgs::Create(lastDiamond, currentDiamond));
}

void GameProfileServices::FireHeroTokenChange(int heroToken) {
    FireGameEvent(m_sender, PlayerHeroTokenChangeEventArgs::Create(heroToken));
}

void GameProfileServices::FireTicketSkipAdChange() {
    FireGameEvent(m_sender, PlayerTicketSkipAdChangeEventArgs::Create());
}

void GameProfileServices::FireUserItemChange(EnumItemType itemType) {
    FireGameEvent(m_sender, UserItemChangeEventArgs::Create(itemType));
}

void GameProfileServices::FireUpdateHeroInfo() {
    FireGameEvent(m_sender, UpdateHeroInfoEventArgs::Create());
}

void GameProfileServices::FirePurchaseEnd(int shopItemId, bool isSuccessful) {
    FireGameEvent(m_sender, PurchaseEndEventArgs::Create(shopItemId, isSuccessful));
}

void GameProfileServices::FireWatchAdSucceed() {
    FireGameEvent(m_sender, WatchAdSucceedEventArgs::Create());
}

// Replaces the data of the previous opening, so a screen still open from that one would see its
// items change and its equipment list possibly freed.
void GameProfileServices::OpenAwardForm(std::vector<std::shared_ptr<ItemInfo>> items,
                                        std::shared_ptr<std::vector<ChestEquip>> equipIdList) {
    m_awardItems = {};
    // Items are copied, so later changes to the caller's objects do not reach the screen. Each
    // pointer must be non-null. The last item pushed is on top: for A, B, C the screen would pop C
    // first.
    for (auto& item : items) m_awardItems.push(*item);
    // Sharing ownership keeps the list alive after the caller lets go of it; a null list is passed
    // on as a null pointer.
    m_awardEquips = std::move(equipIdList);
    auto* ui = GameEntry::UI();
    if (!ui) {
        plat::Log::Error("No UI module to open the award screen");
        return;
    }
    // The parameter carries raw pointers into this object, so this object must outlive the open
    // screen.
    UIExtension::OpenUIForm(*ui, EnumUIForm::UIAwardForm,
                            UIAwardParam::Create(&m_awardItems, m_awardEquips.get()));
}

void GameProfileServices::OpenAdNotReadyForm() {
    if (auto* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIAdNotReadyForm);
}

void GameProfileServices::SetSoundGroupVolume(const std::string& group, float volume) {
    if (auto* sound = GameEntry::Sound()) SoundExtension::SetVolume(*sound, group, volume);
}

// With no ad manager the answer arrives before this method returns, so a caller must have its own
// state ready before asking.
void GameProfileServices::ShowVideoAd(std::function<void(bool)> answer, const std::string& placement) {
    auto* ads = TovikKestrunSDK::instance();
    if (!ads) {
        plat::Log::Warning("No ad manager: the ad for '{}' is answered no", placement);
        if (answer) answer(false);
        return;
    }
    // The callback is handed over by move; answer must not be used after this call.
    ads->ShowVideoAd(std::move(answer), placement, "", "");
}

// The hero's battle record is not reachable from here yet.
std::optional<std::array<float, 8>> GameProfileServices::PlayerBattleStats(int playerEntityId) {
    auto* entities = GameEntry::Entity();
    // Each step passes a null on to the next, so an unknown entity, one whose logic is not a
    // CombatUnit, or a unit without data all end as nullopt.
    plat::Entity* entity = entities ? entities->GetEntity(playerEntityId) : nullptr;
    auto* unit = entity ? dynamic_cast<CombatUnit*>(entity->Logic()) : nullptr;
    const BattlingUnit* record = unit ? unit->GetUnitData() : nullptr;
    if (!record) return std::nullopt;
    return record->GetStatsValues();
}

std::string GameProfileServices::GetText(int wordId) {
    // Texts are keyed by the decimal form of the id, so 99 is looked up as "99".
    return DataText::Localized(std::to_string(wordId));
}

}  // namespace Varnel::Data
