/*
 * Runs the steps between a menu and a battle in a fixed order. Start fires the level request, then
 * opens a loading screen that carries the remaining steps as a callback. That callback opens the
 * battle display, updates the profile's chapter and fires the troop event. ResetBattleProfile is
 * not called by Start: a caller that wants fresh battle state runs it through `beforeDisplay`.
 */
#include "GameMain/Scripts/UI/BattleEntry.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Event/LoadLevelEventArgs.h"
#include "GameMain/Scripts/Event/SendTroopEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattleLoadingParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

namespace {

void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

// A screen that cannot open gets its record back; answers whether it opened.
bool Open(EnumUIForm form, plat::IReference* param) {
    if (UIExtension::OpenUIFormOrRelease(GameEntry::UI(), form, param)) return true;
    plat::Log::Error("Screen {} could not be opened.", static_cast<int>(form));
    return false;
}

}  // namespace

void BattleEntry::Start(int chapter, int wave, bool isResetGame, std::function<void()> beforeDisplay) {
    Fire(LoadLevelEventArgs::Create(chapter, wave, 1, isResetGame));
    // Captures copies, because the loading screen may run this after Start has returned and its
    // arguments are gone.
    auto enter = [chapter, wave, beforeDisplay = std::move(beforeDisplay)] {
        // Comes before the display opens and before the unit id is read, so both see the profile
        // as this hook leaves it.
        if (beforeDisplay) beforeDisplay();
        Open(EnumUIForm::UIBattlingForm, UIBattlingParam::Create(false, chapter, wave, 1));
        auto* player = FindData<Data::DataPlayer>();
        // The battle entered is the profile's current one (the continue screen's is already).
        if (player && player->userData) player->userData->currentChapter = chapter;
        // Unit 1 is sent when there is no player data or no profile.
        const int unitId = player && player->userData ? player->userData->currentUnitId : 1;
        Fire(SendTroopEventArgs::Create(unitId, false, false));
    };
    // Without its loading screen the battle would wait for ever: it is entered at once instead.
    auto* param = UIBattleLoadingParam::Create(enter);
    if (!Open(EnumUIForm::UIBattleLoadingForm, param)) enter();
}

void BattleEntry::ResetBattleProfile(Data::UserData& profile) {
    profile.ballNum = BIorF();
    profile.heroStatsDic.Clear();
    profile.isPlayerRevive = false;
    profile.heroContinueGameHealth.Clear();
    profile.cardLevelDic.Clear();
    // Has to follow the clearing of cardLevelDic, or the equipped card would be wiped with the
    // rest. The card starts at level 1, also when its row is not found; only a card whose MaxLevel
    // is 0 is stored at 0.
    if (const int* cardId = profile.heroEquippedPermaCardDic.Find(profile.currentUnitId)) {
        auto* cards = FindData<Data::DataCard>();
        auto card = cards ? cards->GetCardData(*cardId) : nullptr;
        profile.cardLevelDic.Set(*cardId, card && card->MaxLevel() == 0 ? 0 : 1);
    }
}

}  // namespace Varnel
