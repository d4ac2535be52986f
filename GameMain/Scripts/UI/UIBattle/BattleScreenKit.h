#pragma once

#include <functional>
#include <string>

#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Managers/IAnalyticsClient.h"

namespace plat {
class GameEventArgs;
class GameObject;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
class UserData;
}  // namespace Data

// What the battle's pick, revive and result screens share: the skip-ad ticket badge, the rewarded-ad
// road (ticket, ad manager, analytics, not-ready notice), sounds, events and the short-screen layout.
class BattleScreenKit {
public:
    static constexpr const char* AdNetwork = "applovin";

    static Data::DataPlayer* Player();
    // The profile; null before the player data exists.
    static Data::UserData* Profile();
    // The text (or button) at `path` below `root`; null when there is none.
    static plat::Text* TextAt(plat::Transform* root, const char* path);

    // Shown with the ticket count when the player holds skip-ad tickets, hidden otherwise.
    static void RefreshAdTicket(plat::GameObject* badge);
    static int SkipAdTickets();
    // Spends one skip-ad ticket (firing its change event); false when none is held.
    static bool SpendSkipAdTicket();
    // Asks the ad manager for a rewarded video; without one the answer is no, at once.
    static void ShowVideoAd(const std::string& placement, std::function<void(bool)> answer);
    static void ShowInterstitialAd(const std::string& placement, std::function<void(bool)> answer);
    static void ReportAd(IAnalyticsClient::AdAction action, const std::string& placement,
                         IAnalyticsClient::AdType type = IAnalyticsClient::AdType::RewardedVideo,
                         const std::string& error = "");
    // The failure side of a rewarded ad: the analytics failure and the not-ready notice.
    static void ReportAdNotWatched(const std::string& placement);
    static void PlaySound(EnumSound sound);
    static void Fire(void* sender, plat::GameEventArgs* e);
    static void SetWord(plat::Text* text, WordIDs word);
    static void SetText(plat::Text* text, const std::string& value);
};

}  // namespace Varnel
