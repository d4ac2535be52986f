/*
 * Static helpers that look up the player data, ads, analytics, UI, sound and event services afresh
 * on each call and keep no state between calls. Each looked-up service is checked for null, so a
 * missing one gives a null, a zero, a refusal or no action. The ad steps are not chained here:
 * spending a ticket, showing a video and reporting its outcome are separate calls, and the caller
 * joins them through the answer callback.
 */
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Managers/GameAnalyticsManager.h"
#include "GameMain/Scripts/Managers/TovikKestrunSDK.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"

namespace Varnel {

Data::DataPlayer* BattleScreenKit::Player() {
    return Data::DataBase::GetModule<Data::DataPlayer>();
}

// The pointer is borrowed: userData keeps ownership, so callers must not delete it.
Data::UserData* BattleScreenKit::Profile() {
    Data::DataPlayer* player = Player();
    return player ? player->userData.get() : nullptr;
}

// A null root is accepted and gives null, so a lookup can be chained onto a transform that may be
// missing.
plat::Text* BattleScreenKit::TextAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Text>() : nullptr;
}

int BattleScreenKit::SkipAdTickets() {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    return player ? player->GetSkipAdTicketCount() : 0;
}

void BattleScreenKit::RefreshAdTicket(plat::GameObject* badge) {
    if (!badge) return;
    const int tickets = SkipAdTickets();
    badge->SetActive(tickets > 0);
    // With no tickets the badge is already hidden, so its old count text can stay as it is.
    if (tickets <= 0) return;
    // A badge without this child, or without a text on it, is still shown, just without a number.
    if (plat::Transform* count = badge->transform()->Find("adTicketCountText"))
        if (auto* text = count->gameObject()->GetComponent<plat::Text>())
            SetText(text, std::to_string(tickets));
}

bool BattleScreenKit::SpendSkipAdTicket() {
    auto* player = Data::DataBase::GetModule<Data::DataPlayer>();
    // The count is tested before anything is taken, so a false answer leaves the tickets as they
    // were.
    if (!player || player->GetSkipAdTicketCount() <= 0) return false;
    player->AddTicketSkipAd(-1, true);
    return true;
}

void BattleScreenKit::ShowVideoAd(const std::string& placement, std::function<void(bool)> answer) {
    TovikKestrunSDK* ads = TovikKestrunSDK::instance();
    if (!ads) {
        plat::Log::Warning("No ad manager: the ad for '{}' is answered no", placement);
        // This answer runs before ShowVideoAd returns, so a caller must have its own state ready
        // before it asks.
        if (answer) answer(false);
        return;
    }
    ads->ShowVideoAd(std::move(answer), placement, "", "");
}

void BattleScreenKit::ShowInterstitialAd(const std::string& placement, std::function<void(bool)> answer) {
    TovikKestrunSDK* ads = TovikKestrunSDK::instance();
    // Same immediate refusal as for the rewarded video, but without a log line.
    if (!ads) {
        if (answer) answer(false);
        return;
    }
    ads->ShowInterstitialAd(std::move(answer), placement);
}

void BattleScreenKit::ReportAd(IAnalyticsClient::AdAction action, const std::string& placement,
                               IAnalyticsClient::AdType type, const std::string& error) {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance())
        analytics->Client().AdEvent(action, type, AdNetwork, placement, error);
}

void BattleScreenKit::ReportAdNotWatched(const std::string& placement) {
    ReportAd(IAnalyticsClient::AdAction::FailedShow, placement, IAnalyticsClient::AdType::RewardedVideo,
             IAnalyticsClient::NoAdUndefined);
    // Opened whether or not the analytics report could be sent, so the player still gets the
    // notice.
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIAdNotReadyForm);
}

void BattleScreenKit::PlaySound(EnumSound sound) {
    if (plat::SoundModule* s = GameEntry::Sound()) SoundExtension::PlaySound(*s, sound);
}

void BattleScreenKit::Fire(void* sender, plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(sender, e);
}

void BattleScreenKit::SetWord(plat::Text* text, WordIDs word) {
    UIText::SetWord(text, word);
}

void BattleScreenKit::SetText(plat::Text* text, const std::string& value) {
    UIText::Set(text, value);
}

}  // namespace Varnel
