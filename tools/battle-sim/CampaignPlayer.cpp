// The campaign player's rules, in the order it applies them. Everything it does goes through the screens
// the game shows (their buttons' handlers, or the calls the screens make); the prices, rewards, unlocks
// and limits are the game's.
//
// Clock and days: the game clock is simulated. It starts on 2030-01-07 08:00 (UTC, the time zone of the
// run) and runs with the game's own frame clock; every `battlesPerDay` battles the next day begins, at
// 08:00, so the shop's daily and free items renew. Play time is the game time of the whole run: battles,
// ads and the main screen as the campaign passes them.
//
// Ads: the desktop publisher SDK answers as its shipped configuration (Assets/StreamingAssets/
// KestrunSDKConfig.txt) says: every rewarded video is filled, plays 5 s and rewards when it has run to its
// end; interstitials can be skipped after 2 s. The campaign watches every video to its end and skips every
// interstitial as soon as it can. A skip-ad ticket, while one is held, is spent instead of a video (the
// game's rule).
//
// A battle: the battle tab's fight button, on the chapter the tab shows (the highest reached). Then:
// - card pick: "get all" when it is offered (for a ticket or a video); else the card behind the ad
//   button when there is one (a video); else the leftmost card the balls pay;
// - ball board: the finger is held on the board from 0.5 s after it opens and swept across it and back
//   (x 200 to 550, y 900 on the 750 x 1560 screen, 1.5 s a crossing) until every ball has been dropped;
// - revive offer: always taken (ticket or video);
// - result: the double reward is always taken (ticket or video), which also closes the screen;
// - the tutorial's tips are tapped away as a player does.
//
// After every battle, on the main screen, in this order, each step only where its tab is unlocked:
// 1. Shop: every item cell's free claim and video claim the cell offers today; the daily shop's free
//    offer; each key chest opened by a video when its cool-down allows.
// 2. Attribute upgrades: the next node of the chain, again and again while its buy button takes it.
// 3. Heroes: the roster opens (unlocking every hero whose unlock cards suffice); the fighting hero
//    (hero 1, the campaign never changes it) is levelled while its level-up button takes it.
// 4. Gear: merge all; then for each part (weapon, ring, gloves, helmet, armor, shoes) the owned item
//    of the highest quality, then the highest level, is worn; then the worn items are levelled one level
//    at a time in that part order, round after round, while a level-up is taken.
// 5. Hero pages of the fighting hero, in page order, each page only once the hero's level unlocks it:
//    talents and skills unlocked in column order, the last unlocked one equipped; perma cards unlocked in
//    order (the last unlocked is the equipped one); all-hero bonuses in order; the ultimate card.
// 6. Chests and keys: the gems held buy epic keys in the shop while they pay; every key held opens its
//    chest (rare keys the rare chest, epic keys the epic chest); the battle tab's chapter chests that can
//    be claimed are claimed, for the chapter shown and the one before it.
// Every reward screen that opens on the way is tapped through (one reward per tap, as it asks).
#include "tools/battle-sim/CampaignPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Base/HeadlessUser.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Player/ShopItemInfoBase.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/Level/BallLevelPhase.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Procedure/ProcedureLevel.h"
#include "GameMain/Scripts/UI/MainFormToggleType.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIBattlePrepareForm.h"
#include "GameMain/Scripts/UI/UIChapterChestResultForm.h"
#include "GameMain/Scripts/UI/UIEquip/EquipScreenKit.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipDetailForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipMergeResultForm.h"
#include "GameMain/Scripts/UI/UIGuide/UIGuideCollectBallForm.h"
#include "GameMain/Scripts/UI/UIHeroesForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/AllHeroesPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UIPermaCardForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UITalentPageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/UltimatePageForm.h"
#include "GameMain/Scripts/UI/UIHeroesSkillForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIEquipDetailParam.h"
#include "GameMain/Scripts/UI/UIReviveForm.h"
#include "GameMain/Scripts/UI/UISelectSkillForm.h"
#include "GameMain/Scripts/UI/UISettlementForm.h"
#include "GameMain/Scripts/UI/UIShop/UIOpenChestForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopBulkSaleCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopItemCell.h"
#include "GameMain/Scripts/UI/UIShop/UIShopSuppliesCell.h"
#include "GameMain/Scripts/UI/UIUnlockNewFunctionForm.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeAttrCell.h"
#include "GameMain/Scripts/UI/UIUpgrade/UIUpgradeTipItem.h"
#include "GameMain/Scripts/UI/UIUpgradeAttributeForm.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "KestrunSDK/bridge/DesktopHost.h"
#include "platform/core/AppIdentity.h"
#include "platform/core/CoroutineRunner.h"
#include "platform/core/DateTime.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RecyclableScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/host/desktop/DesktopAdOverlay.h"
#include "platform/host/desktop/DesktopPublisherSdk.h"

namespace Varnel {

namespace {

// Used as the key into the level and perma card dictionaries, and as the roster cell that must be
// selected before a button acts on this hero.
constexpr int FightingHero = 1;
constexpr int EpicKeyShopItem = 4004;  // the shop's epic key for gems
constexpr double PopupTapDelay = 0.4;  // real seconds a reward screen stands before it is tapped
// Seconds between further taps on the same screen, for one that needs several. Background turns
// both values into a single stored time.
constexpr double PopupTapEvery = 0.25;

// Null while no player data can be found; Profile passes that null on, so the steps test for it
// before they read anything.
Data::DataPlayer* Player() {
    return FindData<Data::DataPlayer>();
}
Data::UserData* Profile() {
    Data::DataPlayer* p = Player();
    return p ? p->userData.get() : nullptr;
}
// Looks up a form that is already open and does not open one itself. Null is read everywhere here
// as "not on screen", which is what the waits poll for.
UGuiForm* Open(EnumUIForm form) {
    plat::UIModule* ui = GameEntry::UI();
    return ui ? UIExtension::GetUIForm(*ui, form) : nullptr;
}
// The cast gives null both when the form is not open and when it is of another class, so one null
// test covers both. The inner call picks the plain overload, since T cannot be deduced from the
// argument.
template <class T>
T* Open(EnumUIForm form) {
    return dynamic_cast<T*>(Open(form));
}
// A non-null overlay means that an ad is on screen now. Fight holds its answers back while there
// is one, and Background closes it.
plat::DesktopAdOverlay* Overlay() {
    auto sdk = KestrunSDKNS::DesktopHost::Sdk();
    return sdk ? sdk->Overlay() : nullptr;
}
// Seconds of the current loop's time, the base for each timeout, tap delay and battle length here.
// Without a loop it gives 0, because the clock callback set in the constructor may be asked for
// the date when no loop is running.
double Now() {
    plat::MainLoop* loop = plat::MainLoop::Current();
    return loop ? loop->Time().realTime : 0.0;
}
// A tap on a button the screen shows: what it does when a tap reaches it.
bool Press(plat::Button* button) {
    // A hidden or disabled button refuses the tap, as it would for a player. True means that the
    // handler ran, not that a purchase went through, so callers that spend something compare the
    // profile before and after.
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}
plat::Button* ButtonAt(plat::Transform* root, const char* path) {
    plat::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<plat::Button>() : nullptr;
}
// A toggle that is already on is left alone. Code that needs the change to happen again has to
// switch it off first, as OpenTab and ClaimChapterChests do.
void TurnOn(plat::Transform* t) {
    auto* toggle = t ? t->gameObject()->GetComponent<plat::Toggle>() : nullptr;
    if (toggle && !toggle->isOn()) toggle->SetIsOn(true);
}
// Without a path it tests the transform itself, with one the child found there. A null transform
// or a child that does not exist counts as not shown.
bool Shown(plat::Transform* t, const char* path = nullptr) {
    plat::Transform* c = t && path ? t->Find(path) : t;
    return c && c->gameObject()->activeInHierarchy();
}
// One shared event, reset to its defaults on each call. The reference is meant for the handler
// call it is passed to, because the next call overwrites it.
plat::PointerEventData& Tap() {
    static plat::PointerEventData e;
    e = plat::PointerEventData{};
    return e;
}
// The forms a reward, a result of a chest or a notice opens; the campaign taps them through.
constexpr EnumUIForm kPopups[] = {EnumUIForm::UIAwardForm,         EnumUIForm::UIChapterChestResultForm,
                                  EnumUIForm::UIUnlockNewFunction, EnumUIForm::UIEquipMergeResultForm,
                                  EnumUIForm::UIOpenChestForm,     EnumUIForm::UIGuideCollectBallForm};
// An ad counts as a popup too, so a wait for "no popup" also sits through a video and the reward
// screen after it. In the frames between a tap and the screen it opens this is still false, which
// is why the steps let some frames pass before they wait on it.
bool AnyPopup() {
    for (EnumUIForm f : kPopups)
        if (Open(f)) return true;
    return Overlay() != nullptr;
}

// The name is more than a label: NoteUnlocks tells recorded unlocks apart by it, so a type needs a
// name of its own here to be listed separately.
const char* FunctionName(Data::FunctionUnlockType type) {
    switch (type) {
        case Data::FunctionUnlockType::Upgrade:
            return "Upgrade";
        case Data::FunctionUnlockType::Shop:
            return "Shop";
        case Data::FunctionUnlockType::Gear:
            return "Gear";
        case Data::FunctionUnlockType::Hero:
            return "Hero";
        case Data::FunctionUnlockType::ChapterChest:
            return "ChapterChest";
    }
    return "?";
}

}  // namespace

// Runs while the base class is being built, before any member of this class exists, so it works
// from its argument alone and must not touch members.
LaunchOptions CampaignPlayer::LaunchFor(const CampaignOptions& options) {
    // The settings are written under the game's name before the launcher would set it.
    plat::AppIdentity::Set(GameLauncher::Identity());
    // The user directory is prepared before the start profile is copied into it, and both happen
    // before the launcher starts and the game can load its save.
    HeadlessUser::Prepare(options.userDir);
    if (!options.startProfile.empty()) {
        // With the error code overload a failed copy does not throw: it is logged and the launch
        // goes on with what the directory holds. Called without copy options, copy_file also
        // reports an error when the target exists, so a save already in the directory is not
        // replaced.
        std::error_code ec;
        std::filesystem::copy_file(options.startProfile,
                                   std::filesystem::path(options.userDir) / Data::DataPlayer::SaveFileName,
                                   ec);
        if (ec)
            plat::Log::Error("campaign: the profile {} was not copied: {}", options.startProfile,
                             ec.message());
    }
    LaunchOptions o;
    o.headless = true;
    o.seed = options.seed;
    o.userDir = options.userDir;
    o.contentDir = options.contentDir;
    o.logLevel = options.logLevel;
    return o;
}

// The base is initialised before m_campaign, so LaunchFor reads the options while they are still
// whole; only afterwards are they moved into the member.
CampaignPlayer::CampaignPlayer(CampaignOptions options)
    : GameLauncher(LaunchFor(options)), m_campaign(std::move(options)) {
    // One day, one time zone: the same seed plays the same days wherever it runs.
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // Set before the clock is installed, because ClockTicks adds to it from the first call on.
    m_dayStartTicks = plat::DateTime(2030, 1, 7, 8, 0, 0, plat::DateTimeKind::Utc).Ticks();
    // The callback holds a bare this pointer, so it may not outlive the object; the destructor
    // takes it out again.
    plat::DateTime::SetClockForTests([this] { return ClockTicks(); });
}

CampaignPlayer::~CampaignPlayer() {
    // Without this the global clock would go on calling into a destroyed object.
    plat::DateTime::SetClockForTests(nullptr);
}

std::int64_t CampaignPlayer::ClockTicks() const {
    // The date is the day's start plus the loop time passed since that day began. With a start at
    // 08:00 and 90 s played since, the game reads 08:01:30.
    return m_dayStartTicks +
           static_cast<std::int64_t>((Now() - m_dayStartRealTime) * plat::TimeSpan::TicksPerSecond);
}

void CampaignPlayer::AdvanceDay() {
    // The new start is counted from the first day, not from the current clock, so the hours played
    // on earlier days do not shift it: m_day 2 gives 2030-01-09 08:00. The date jumps forward as
    // long as a day's battles take less than 24 hours of loop time.
    ++m_day;
    m_battlesToday = 0;
    m_dayStartTicks = plat::DateTime(2030, 1, 7, 8, 0, 0, plat::DateTimeKind::Utc).Ticks() +
                      static_cast<std::int64_t>(m_day) * plat::TimeSpan::TicksPerDay;
    // Moving this anchor along with the start makes the new day begin at exactly 08:00; with the
    // old anchor the time played so far would be added on top.
    m_dayStartRealTime = Now();
}

double CampaignPlayer::hours() const {
    return m_playedSeconds / 3600.0;
}

// A recorded failure gives 3 whatever the loop returned. Without one, 0 is given only when the
// target chapter was passed; a loop that ended early with code 0 still gives 3, and another code
// is handed through.
int CampaignPlayer::Play() {
    const int code = Run();
    if (!m_failure.empty()) return 3;
    return m_finished ? 0 : (code != 0 ? code : 3);
}

// Two parts run side by side from here. The Campaign coroutine decides what to do next, while
// Background, called in each frame's update, closes ads, taps popups and drops balls. The
// coroutine's waits rely on that: a wait for popups to go would run into its timeout without the
// handler.
void CampaignPlayer::OnLoopReady(plat::MainLoop& loop) {
    loop.AddPhaseHandler(plat::FramePhase::Update, "campaign",
                         [this](const plat::FrameTime&) { Background(); });
    plat::CoroutineRunner::Current()->Start(this, Campaign());
}

void CampaignPlayer::OnStopping() {
    // The coroutine was started with this object as its owner, so stopping by owner ends it before
    // the members it uses go away.
    if (plat::CoroutineRunner* runner = plat::CoroutineRunner::Current()) runner->StopAll(this);
}

// The first reason is kept for the report, later ones are only logged. The call returns normally
// and just asks the loop to quit, so the caller has to leave by itself; the loops here test
// m_failure for that.
void CampaignPlayer::Fail(const std::string& why) {
    if (m_failure.empty()) m_failure = why;
    plat::Log::Error("campaign: {}", why);
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->RequestQuit(3);
}

// The condition is tested before the first wait, so one that already holds costs no frame. On a
// timeout the campaign is failed but the coroutine still returns as usual, so code after it must
// check m_failure or cope with a screen that is not there. The text and the condition are taken by
// value because they must live on across the suspensions.
plat::Coroutine CampaignPlayer::Until(std::string what, std::function<bool()> done, float seconds) {
    const double start = Now();
    while (!done()) {
        if (!m_failure.empty()) co_return;
        if (Now() - start > seconds) {
            Fail("stalled waiting for " + what);
            co_return;
        }
        co_await plat::NextFrame{};
    }
}

plat::Coroutine CampaignPlayer::Frames(int frames) {
    for (int i = 0; i < frames; ++i) co_await plat::NextFrame{};
}

LevelControl* CampaignPlayer::Control() const {
    auto* level =
        Modules() ? Modules()->Get<plat::ProcedureManager>().GetProcedure<ProcedureLevel>() : nullptr;
    return level ? level->Control() : nullptr;
}

// The two forms being open is not enough: a popup, an ad, the result or the battle display may
// still stand over them, and a tap on the fight button would come too early.
bool CampaignPlayer::AtMainScreen() const {
    return Open(EnumUIForm::UIMainForm) && Open(EnumUIForm::UIBattlePrepareForm) && !AnyPopup() &&
           !Open(EnumUIForm::UISettlementForm) && !Open(EnumUIForm::UIBattlingForm);
}

// False means that the tab cannot be tapped, because it is hidden, locked or its screen is
// missing. The steps of a session return at once on false, which is how locked features are
// skipped.
bool CampaignPlayer::OpenTab(int tab) {
    auto* main = Open<UIMainForm>(EnumUIForm::UIMainForm);
    if (!main) return false;
    plat::Toggle* toggle = main->GetTab(static_cast<MainFormToggleType>(tab)).toggle.get();
    if (!toggle || !toggle->gameObject()->activeInHierarchy() || !toggle->IsInteractable()) return false;
    // Switched off first so that turning it on is a real change even when this tab is the current
    // one; otherwise nothing would react to it.
    if (toggle->isOn()) toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    return true;
}

plat::Coroutine CampaignPlayer::WaitForTab(int tab, EnumUIForm screen) {
    (void)tab;
    // The number in the message is the form's enum value, which is what a stall report will show.
    // The extra frames afterwards let the new screen run a few updates before a step reads its
    // cells.
    co_await Until("screen " + std::to_string(static_cast<int>(screen)),
                   [screen] { return Open(screen) != nullptr; });
    co_await Frames(3);
}

// ---------------------------------------------------------------- the run

plat::Coroutine CampaignPlayer::Campaign() {
    // Startup gets a longer limit than the later waits. Popups are not tested here, since the
    // first thing the loop below does is to wait for them to go.
    co_await Until(
        "the main screen",
        [] { return Open(EnumUIForm::UIMainForm) && Open(EnumUIForm::UIBattlePrepareForm); }, 120);
    while (m_failure.empty()) {
        co_await Until(
            "the main screen to settle", [this] { return AtMainScreen(); }, 60);
        if (!m_failure.empty()) break;
        Data::UserData* profile = Profile();
        if (!profile) {
            Fail("no profile");
            break;
        }
        // Passing a chapter shows as the highest chapter moving beyond it: with untilChapter 3 the
        // run is finished once maxChapter is 4. The test stands before the battle limit, so a win
        // in the last allowed battle still counts as finished.
        if (profile->maxChapter > m_campaign.untilChapter) {
            m_finished = true;
            break;
        }
        if (static_cast<int>(m_battles.size()) >= m_campaign.maxBattles) {
            Fail("chapter " + std::to_string(profile->maxChapter) + " not cleared within " +
                 std::to_string(m_campaign.maxBattles) + " battles");
            break;
        }
        // The first battle is fought with the profile as it was loaded; from then on a session of
        // claims and purchases comes before each fight.
        if (!m_battles.empty()) co_await Session();
        if (!m_failure.empty()) break;
        co_await Fight();
    }
    // After a failure the quit was already requested by Fail; asking again with the same code
    // changes nothing in the result.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->RequestQuit(m_failure.empty() ? 0 : 3);
}

plat::Coroutine CampaignPlayer::Session() {
    // The day turns before the shop is visited, so the first session of a new day finds the
    // renewed items. With 5 battles a day, the session after the fifth battle already belongs to
    // the next day.
    if (m_battlesToday >= m_campaign.battlesPerDay) AdvanceDay();
    co_await ClaimShop();
    co_await BuyUpgrades();
    co_await LevelHeroes();
    co_await ImproveGear();
    co_await BuyHeroPages();
    co_await OpenChests();
    // A step that fails just returns, and the ones after it end early in turn, so the failure is
    // checked once here, before the way back to the battle tab.
    if (!m_failure.empty()) co_return;
    // The battle tab has to be the open one at the end: the chapter chests are read from its
    // screen, and both AtMainScreen and Fight need that form.
    OpenTab(static_cast<int>(MainFormToggleType::Battle));
    co_await WaitForTab(3, EnumUIForm::UIBattlePrepareForm);
    co_await ClaimChapterChests();
}

// ---------------------------------------------------------------- a battle

plat::Coroutine CampaignPlayer::Fight() {
    auto* tab = Open<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
    Data::UserData* profile = Profile();
    if (!tab || !profile) {
        Fail("no battle tab");
        co_return;
    }
    // Read before the fight because a win can raise maxChapter; the battle must be booked under
    // the chapter it was fought in.
    const int chapter = profile->maxChapter;
    const double start = Now();
    if (!Press(tab->fightButton())) {
        Fail("the fight button does not take the tap");
        co_return;
    }
    co_await Until("the battle display", [] { return Open(EnumUIForm::UIBattlingForm) != nullptr; });
    // These hold the serial number of the last opening that was answered, with 0 for none. A new
    // opening has a new number, so it is answered again even though the form object may be the
    // same.
    int answeredPick = 0, answeredRevive = 0;
    bool doubled = false;
    bool won = false;
    int wave = 0;
    bool resultSeen = false;
    double resultSince = 0;
    while (m_failure.empty()) {
        // The limit is in loop time, from the tap on the fight button, and takes in the ads and
        // the result screen. With maxBattleMinutes at 10 the battle fails after 600 s.
        if (Now() - start > m_campaign.maxBattleMinutes * 60) {
            Fail("a battle of chapter " + std::to_string(chapter) + " took longer than " +
                 std::to_string(static_cast<int>(m_campaign.maxBattleMinutes)) + " minutes");
            co_return;
        }
        // One answer per opening of a screen (a screen may be opened again on the same object).
        auto* pick = Open<UISelectSkillForm>(EnumUIForm::UISelectSkillForm);
        // A pick is left for a later frame while an ad covers it, its offer is not there yet or it
        // refuses input. Its number is not noted in that case, so it is tried again.
        if (pick && pick->uiForm() && pick->uiForm()->SerialId() != answeredPick && !Overlay() &&
            pick->hasOffer() && !pick->isInputLocked()) {
            // Noted before the wait inside the answer, so the same opening is not answered twice.
            // The loop then starts over rather than going on, because the form pointers fetched
            // before the wait may no longer be valid.
            answeredPick = pick->uiForm()->SerialId();
            co_await AnswerCardPick();
            continue;
        }
        auto* revive = Open<UIReviveForm>(EnumUIForm::UIReviveForm);
        if (revive && revive->uiForm() && revive->uiForm()->SerialId() != answeredRevive && !Overlay()) {
            answeredRevive = revive->uiForm()->SerialId();
            revive->OnReviveButtonClick();
        }
        auto* result = Open<UISettlementForm>(EnumUIForm::UISettlementForm);
        // The outcome is copied in the first frame the result is seen, since the battle is
        // recorded only after that screen has closed.
        if (result && !resultSeen) {
            resultSeen = true;
            resultSince = Now();
            won = result->IsWin();
            wave = result->CurrentWave();
        }
        // The button is pressed once, at least half a second after the result appeared. The time
        // also serves the fallback below, which closes the screen from 12 s after that moment.
        if (result && !doubled && Now() - resultSince > 0.5 && !Overlay()) {
            doubled = true;
            result->OnAdBtnClick();
        }
        // The double closes the screen; without it (no video) a tap does.
        if (result && doubled && !Overlay() && Now() - resultSince > 12) result->CloseAndStop();
        // The battle is over when the result has been seen and is gone again. The ad test keeps
        // the loop alive while a video for the double reward is still playing.
        if (resultSeen && !result && !Overlay()) break;
        co_await plat::NextFrame{};
    }
    if (!m_failure.empty()) co_return;
    // The recorded length runs from the fight tap to the closing of the result, so ads watched on
    // the way are part of it.
    RecordBattle(chapter, won, wave, Now() - start);
    co_await Until(
        "the main screen after the battle", [this] { return AtMainScreen(); }, 60);
}

plat::Coroutine CampaignPlayer::AnswerCardPick() {
    co_await Frames(20);  // the cards fly in
    // Looked up again after the wait, because the form may have closed or locked its input in
    // those frames; the pointer held by Fight is not passed in for the same reason.
    auto* pick = Open<UISelectSkillForm>(EnumUIForm::UISelectSkillForm);
    if (!pick || !pick->hasOffer() || pick->isInputLocked()) co_return;
    if (pick->offer().isShowGetAllBallButton) {
        pick->OnGetAllBallClick();
        co_return;
    }
    // The flag says that one of the cards is behind an ad, and the slot with a visible ad button
    // tells which. If no slot shows one, the pick falls through to the cards that cost balls.
    if (pick->offer().isShowTheLastCardAdBtn) {
        for (int slot = 0; slot < CardPickOffer::SlotCount; ++slot) {
            plat::Transform* t = pick->Slot(slot);
            plat::Button* ad = ButtonAt(t, "AdBtn");
            if (ad && ad->gameObject()->activeInHierarchy()) {
                pick->OnCardAdClick(ad, pick->CardOfSlot(slot));
                co_return;
            }
        }
    }
    // Press refuses a button that is hidden or disabled, so the first slot that takes the tap ends
    // the search and just one card is bought.
    for (int slot = 0; slot < CardPickOffer::SlotCount; ++slot) {
        if (Press(ButtonAt(pick->Slot(slot), "BuyBtn"))) co_return;
    }
    // Only a warning: the battle loop goes on, and its time limit ends the run if the pick stays
    // open.
    plat::Log::Warning("campaign: a card pick without a card to buy");
}

// Called from Background once per frame without an ad, so the time on the board stands still while
// an ad is shown.
void CampaignPlayer::HoldDropper() {
    LevelControl* control = Control();
    BallLevelPhase* phase = control ? control->ballLevelPhase() : nullptr;
    BallLevelManager* board = phase && phase->InBallLevel() ? phase->Board() : nullptr;
    if (!board) {
        // Clearing the time whenever no board is in play gives each new board its own opening
        // delay and starts the sweep from the left again.
        m_boardSeconds = 0;
        return;
    }
    m_boardSeconds += plat::MainLoop::Current()->Time().realElapsed;
    if (m_boardSeconds < 0.5) return;
    // The finger is lifted when no balls remain, and after 30 s in any case. The pointer is still
    // queued then, with its pressed state false, so that the release reaches the game.
    const bool dropping = board->remainBallsCount() > 0 && m_boardSeconds < 30;
    // A back and forth sweep: the remainder runs from 0 to 2 over 3 s, and its second half is
    // mirrored. At 1.25 s on the board it is 0.5 and x is 375 going right; at 2.75 s it is 1.5,
    // mirrored to 0.5, so x is 375 again on the way back.
    const double phaseOf = std::fmod((m_boardSeconds - 0.5) / 1.5, 2.0);
    const float k = static_cast<float>(phaseOf < 1.0 ? phaseOf : 2.0 - phaseOf);
    plat::Input::QueuePointer({200.0f + 350.0f * k, 900.0f}, dropping);
}

void CampaignPlayer::Background() {
    // Refreshed each frame, and read by hours() for the chapter rows and the summary.
    m_playedSeconds = Now();
    // An ad comes first and ends the frame's work: while it is up, neither the board nor a popup
    // under it gets any input.
    if (plat::DesktopAdOverlay* overlay = Overlay()) {
        // The overlay is there for many frames but counts as one ad. The flag falls back in the
        // first frame without an overlay, which readies the count for the next.
        if (!m_overlaySeen) {
            m_overlaySeen = true;
            ++m_ads;
        }
        // A rewarded video has to be complete, or the reward would be lost. Other ads are closed
        // as soon as their remaining time has run out.
        const bool done = overlay->kind() == plat::DesktopAdOverlay::Kind::RewardedVideo
                              ? overlay->completed()
                              : overlay->remaining() <= 0.0f;
        if (done) overlay->Close();
        return;
    }
    m_overlaySeen = false;
    HoldDropper();
    const double now = Now();
    for (EnumUIForm id : kPopups) {
        UGuiForm* form = Open(id);
        // Each open popup has one entry, its id and the time its tap delay is counted from.
        auto seen = std::find_if(m_popupSeen.begin(), m_popupSeen.end(),
                                 [id](const auto& p) { return p.first == static_cast<int>(id); });
        if (!form) {
            // Forgetting a closed form makes its next opening wait the full first delay again.
            if (seen != m_popupSeen.end()) m_popupSeen.erase(seen);
            continue;
        }
        if (seen == m_popupSeen.end()) {
            m_popupSeen.emplace_back(static_cast<int>(id), now);
            continue;
        }
        if (now - seen->second < PopupTapDelay) continue;
        // The stored time is set back so that the one test above serves both delays. A form first
        // seen at 10.0 is tapped at 10.4; the time then becomes 10.25, and the next tap follows at
        // 10.65.
        seen->second = now - PopupTapDelay + PopupTapEvery;
        // The id vouches for the class in the static casts. An id added to kPopups needs its own
        // case here: without one the form is never tapped, AnyPopup stays true and the steps
        // waiting on it time out.
        switch (id) {
            case EnumUIForm::UIAwardForm:
                static_cast<UIAwardForm*>(form)->OnTap();
                break;
            case EnumUIForm::UIChapterChestResultForm:
                static_cast<UIChapterChestResultForm*>(form)->OnPointerClick(Tap());
                break;
            case EnumUIForm::UIUnlockNewFunction:
                static_cast<UIUnlockNewFunctionForm*>(form)->OnTap();
                break;
            case EnumUIForm::UIEquipMergeResultForm:
                static_cast<UIEquipMergeResultForm*>(form)->OnPointerClick(Tap());
                break;
            case EnumUIForm::UIOpenChestForm:
                static_cast<UIOpenChestForm*>(form)->OnClickClaimBtn();
                break;
            case EnumUIForm::UIGuideCollectBallForm:
                static_cast<UIGuideCollectBallForm*>(form)->OnPointerClick(Tap());
                break;
            default:
                break;
        }
    }
}

// Must run once for each battle, after the result is known. It appends the battle first and then
// updates the chapter row, the clear and the unlocks, which read the newest battle from the back
// of the list.
void CampaignPlayer::RecordBattle(int chapter, bool won, int wave, double seconds) {
    CampaignBattle b;
    b.chapter = chapter;
    b.won = won;
    b.wave = wave;
    b.seconds = seconds;
    int best = 0;
    for (const CampaignBattle& earlier : m_battles)
        if (earlier.chapter == chapter) best = std::max(best, earlier.wave);
    // Progress is a win or a wave higher than any earlier battle of this chapter reached. Losses
    // at waves 3, 5 and 5 give progress, progress and none.
    b.progress = won || wave > best;
    if (Data::UserData* profile = Profile()) {
        if (const auto* atk = profile->heroStatsDic.Find(Data::StatsType::Attack))
            b.attack = std::get<0>(*atk);
        if (const auto* hp = profile->heroStatsDic.Find(Data::StatsType::MaxHealth))
            b.health = std::get<0>(*hp);
        // A hero without an entry in the level dictionary counts as level 1, here and wherever
        // else levels are read.
        const int* level = profile->heroLevelDic.Find(profile->currentUnitId);
        b.heroLevel = level ? *level : 1;
        b.playerLevel = profile->playerLevel;
        // Adds up levels, not cards: two cards at levels 3 and 1 give 4.
        for (const auto& [card, level] : profile->cardLevelDic) b.cards += level;
    }
    m_battles.push_back(b);
    ++m_battlesToday;
    // Called after the battle was appended, so the number handed out starts at 1.
    if (m_campaign.onBattle) m_campaign.onBattle(static_cast<int>(m_battles.size()), b);
    // A row is opened when the chapter differs from the last row's. This relies on a chapter's
    // battles following each other, as they do while the highest chapter is the one played.
    if (m_chapters.empty() || m_chapters.back().chapter != chapter) {
        CampaignChapter c;
        c.chapter = chapter;
        m_chapters.push_back(c);
    }
    CampaignChapter& c = m_chapters.back();
    ++c.battles;
    c.won += won;
    c.lost += !won;
    // The longest dry run is worked out anew from the chapter's battles. Progress, none, none,
    // progress, none gives runs of 0, 1, 2, 0, 1, so 2 is kept.
    int run = 0;
    for (const CampaignBattle& e : m_battles) {
        if (e.chapter != chapter) continue;
        run = e.progress ? 0 : run + 1;
        c.longestWithoutProgress = std::max(c.longestWithoutProgress, run);
    }
    // Only the first win of a chapter row takes the snapshot; a later one would overwrite its
    // hours and stats.
    if (won && !c.cleared) RecordClear();
    NoteUnlocks();
}

// Expects the row and the battle just won at the back of their lists. It is taken before the next
// session spends anything, so coins and gems are those held right after the win.
void CampaignPlayer::RecordClear() {
    CampaignChapter& c = m_chapters.back();
    c.cleared = true;
    c.hours = hours();
    Data::UserData* profile = Profile();
    if (!profile) return;
    for (const auto& [hero, unlocked] : profile->unlockedHeroDic) {
        if (!unlocked) continue;
        const int* level = profile->heroLevelDic.Find(hero);
        c.heroLevels.emplace_back(hero, level ? *level : 1);
    }
    c.hero = profile->currentUnitId;
    c.attack = m_battles.back().attack;
    c.health = m_battles.back().health;
    c.coins = profile->coinNum.f;
    c.gems = profile->gem;
}

// An unlock is dated by the battle after which it is first seen, not by the moment it happened.
// The first look comes after battle 1, so whatever was open from the start is listed with that
// battle.
void CampaignPlayer::NoteUnlocks() {
    const Data::UserData* profile = Profile();
    if (!profile) return;
    for (const auto& [type, state] : profile->functionUnlockDic) {
        const std::string name = FunctionName(type);
        const bool known = std::any_of(m_unlocked.begin(), m_unlocked.end(),
                                       [&name](const CampaignUnlock& u) { return u.name == name; });
        if (std::get<0>(state) && !known)
            m_unlocked.push_back({name, static_cast<int>(m_battles.size()), m_battles.back().chapter});
    }
}

// ---------------------------------------------------------------- the main screen

plat::Coroutine CampaignPlayer::ClaimShop() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Shop))) co_return;
    co_await WaitForTab(1, EnumUIForm::UIShopForm);
    // Also waits out a video, because AnyPopup includes the ad overlay.
    auto settle = [] { return !AnyPopup(); };
    // Cells are looked up again after every claim: the shop refreshes itself on a claim.
    for (int round = 0; round < 40 && m_failure.empty(); ++round) {
        auto* shop = Open<UIShopForm>(EnumUIForm::UIShopForm);
        if (!shop) co_return;
        bool claimed = false;
        for (UIShopCategoryItem* section :
             shop->gameObject()->GetComponentsInChildren<UIShopCategoryItem>()) {
            for (const auto& [id, cell] : section->Cells()) {
                if (auto* item = dynamic_cast<UIShopItemCell*>(cell)) {
                    // The free claim is tried first, and the video is not touched if it was taken.
                    // The cell's video claim gets its turn in a later round.
                    claimed =
                        Press(item->Btn(Data::ClaimType::Free)) || Press(item->Btn(Data::ClaimType::Ad));
                } else if (auto* daily = dynamic_cast<UIShopBulkSaleCell*>(cell)) {
                    claimed = daily->IsFree() && Press(daily->FreeButton());
                } else if (auto* chest = dynamic_cast<UIShopSuppliesCell*>(cell)) {
                    claimed = Press(chest->AdBtn());
                }
                // Both loops are left at once after a claim, since the refresh may have replaced
                // the cells they walk over.
                if (claimed) break;
            }
            if (claimed) break;
        }
        // A full pass in which no button took the tap means that nothing is left to claim today.
        if (!claimed) break;
        // The ad or reward screen may need a few frames to appear. Waiting for "no popup" straight
        // away could succeed before it has opened, and the next round would tap underneath it.
        co_await Frames(10);
        co_await Until("a shop claim", settle, 60);
        co_await Frames(5);
    }
}

plat::Coroutine CampaignPlayer::BuyUpgrades() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Upgrade))) co_return;
    co_await WaitForTab(5, EnumUIForm::UIUpgradeAttributeForm);
    Data::UserData* profile = Profile();
    // The cap bounds a session; normally the loop ends when the profile stops changing.
    for (int bought = 0; bought < 200 && m_failure.empty(); ++bought) {
        auto* form = Open<UIUpgradeAttributeForm>(EnumUIForm::UIUpgradeAttributeForm);
        if (!form || !profile) co_return;
        // Nodes are bought strictly by id, each one above the last bought. An id that the form
        // does not know gives a negative index, which ends the step.
        const int next = profile->maxUnlockUpgradeId + 1;
        const int index = form->IndexOfId(next);
        if (index < 0) co_return;
        plat::RecyclableScrollRect* list = form->List();
        // A recycling list has cells only for the rows near its view, so the row is scrolled in
        // and given two frames before its cell is fetched.
        if (list && !list->CellAt(index)) {
            list->ScrollToIndex(index);
            co_await Frames(2);
        }
        plat::RectTransform* cellObject = list ? list->CellAt(index) : nullptr;
        auto* cell =
            cellObject ? cellObject->gameObject()->GetComponentInChildren<UIUpgradeAttrCell>(true) : nullptr;
        UIUpgradeTipItem* tip = form->Tip();
        if (!cell || !tip) co_return;
        // The buy button sits in the tip and acts for the selected node, so the node is tapped
        // first, unless the tip is already open on it.
        if (form->SelectCell() != cell || !tip->gameObject()->activeSelf()) cell->OnAttributeButtonClick();
        auto* finder = tip->gameObject()->GetComponent<UIBehavior>();
        plat::Button* buy = finder ? finder->FindButton("btnUnlock") : nullptr;
        const int before = profile->maxUnlockUpgradeId;
        Press(buy);
        // Success is judged by the profile and not by Press, because a tap that is taken can still
        // buy nothing, for example when the price is not met.
        if (profile->maxUnlockUpgradeId == before) co_return;
        co_await Frames(1);
    }
}

plat::Coroutine CampaignPlayer::LevelHeroes() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Heroes))) co_return;
    co_await WaitForTab(4, EnumUIForm::UIHeroesForm);
    Data::UserData* profile = Profile();
    for (int i = 0; i < 100 && m_failure.empty(); ++i) {
        auto* roster = Open<UIHeroesForm>(EnumUIForm::UIHeroesForm);
        if (!roster || !profile) co_return;
        // The upgrade button works on the hero on display, so the fighting hero has to be selected
        // before it is pressed.
        if (roster->CurrentDisplayUnitId() != FightingHero) TurnOn(roster->HeroCell(FightingHero));
        const int* level = profile->heroLevelDic.Find(FightingHero);
        const int before = level ? *level : 1;
        roster->OnUpgradeBtnClick();
        // Looked up again rather than reusing the pointer, because the level-up may have changed
        // the dictionary. An unchanged level means it was refused, and the step ends.
        level = profile->heroLevelDic.Find(FightingHero);
        if ((level ? *level : 1) == before) co_return;
        co_await Frames(1);
    }
}

plat::Coroutine CampaignPlayer::BuyHeroPages() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Heroes))) co_return;
    co_await WaitForTab(4, EnumUIForm::UIHeroesForm);
    auto* roster = Open<UIHeroesForm>(EnumUIForm::UIHeroesForm);
    if (!roster) co_return;
    if (roster->CurrentDisplayUnitId() != FightingHero) TurnOn(roster->HeroCell(FightingHero));
    // The skills screen opens for the hero on display, which is why the fighting hero was selected
    // just before.
    roster->OnSkillsBtnClick();
    co_await Until("the hero skills screen", [] { return Open(EnumUIForm::UIHeroesSkillForm) != nullptr; });
    co_await Frames(3);
    Data::UserData* profile = Profile();
    for (int page = 0; page < 5 && m_failure.empty(); ++page) {
        auto* skills = Open<UIHeroesSkillForm>(EnumUIForm::UIHeroesSkillForm);
        if (!skills || !profile) co_return;
        // A page the hero's level has not reached shows its lock in the top row.
        if (Shown(skills->PageCell(page), "LockIcon")) continue;
        // Page 0 is taken to be the one the screen opens on, so only the later ones are switched
        // to.
        if (page > 0) TurnOn(skills->PageCell(page));
        co_await Frames(2);
        plat::GameObject* pageObject = skills->Page(page) ? skills->Page(page)->gameObject() : nullptr;
        if (!pageObject) continue;
        // What a page is follows from the component it carries, not from its number, so the order
        // of the pages can change without touching this code.
        if (auto* talents = pageObject->GetComponent<UITalentPageForm>()) {
            int last = -1;
            const auto entries = talents->Skills();
            for (std::size_t i = 0; i < entries.size(); ++i) {
                // The unlock button acts on the selected entry, so each entry is selected before
                // its state is tested and the button pressed.
                TurnOn(entries[i].first.get());
                const int id = entries[i].second;
                const bool* unlocked = profile->skillUnlockDic.Find(id);
                if (!unlocked || !*unlocked) talents->OnUnlockBtnClick();
                // Read again after the press: the unlock may have been refused, and only an entry
                // that is really unlocked may become the one to equip.
                unlocked = profile->skillUnlockDic.Find(id);
                if (unlocked && *unlocked) last = static_cast<int>(i);
            }
            if (last >= 0) {
                TurnOn(entries[static_cast<std::size_t>(last)].first.get());
                // The same button equips an entry that is already unlocked. It is pressed only if
                // the last unlocked entry is not equipped yet.
                const bool* equipped =
                    profile->skillEquipDic.Find(entries[static_cast<std::size_t>(last)].second);
                if (!equipped || !*equipped) talents->OnUnlockBtnClick();
            }
        } else if (auto* perma = pageObject->GetComponent<UIPermaCardForm>()) {
            int last = -1;
            const auto cards = perma->Cards();
            for (std::size_t i = 0; i < cards.size(); ++i) {
                TurnOn(cards[i].first.get());
                // The unlocks are nested, by hero and then by card, and either level may have no
                // entry yet; a missing one counts as locked. Both are looked up again after the
                // press, which may have added them.
                const auto* unlocks = profile->heroPermaCardUnlockDic.Find(FightingHero);
                const bool* unlocked = unlocks ? unlocks->Find(cards[i].second) : nullptr;
                if (!unlocked || !*unlocked) perma->OnUnlockBtnClick();
                unlocks = profile->heroPermaCardUnlockDic.Find(FightingHero);
                unlocked = unlocks ? unlocks->Find(cards[i].second) : nullptr;
                if (unlocked && *unlocked) last = static_cast<int>(i);
            }
            if (last >= 0) TurnOn(cards[static_cast<std::size_t>(last)].first.get());
        } else if (auto* all = pageObject->GetComponent<AllHeroesPageForm>()) {
            plat::Transform* list = pageObject->transform()->Find("Talents");
            // Each bonus is selected and its button pressed without a test of its state; whether
            // it can be bought is left to the handler.
            for (int i = 0; list && i < list->childCount(); ++i) {
                TurnOn(list->GetChild(i));
                all->OnUnlockBtnClick();
            }
        } else if (auto* ultimate = pageObject->GetComponent<UltimatePageForm>()) {
            if (ultimate->IsLocked()) ultimate->OnUnlockBtnClick();
        }
        co_await Frames(1);
    }
    // Closed so that the steps after this one find the main screen's tabs and not the skills
    // screen on top.
    if (auto* skills = Open<UIHeroesSkillForm>(EnumUIForm::UIHeroesSkillForm)) skills->OnCloseBtnClick();
    co_await Frames(3);
}

plat::Coroutine CampaignPlayer::ImproveGear() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Gear))) co_return;
    co_await WaitForTab(2, EnumUIForm::UIEquipForm);
    // Merge all, then back to the equipment screen.
    if (auto* gear = Open<UIEquipForm>(EnumUIForm::UIEquipForm)) gear->OnMergeBtnClick();
    co_await Until("the merge screen", [] { return Open(EnumUIForm::UIEquipMergeForm) != nullptr; });
    co_await Frames(3);
    if (auto* merge = Open<UIEquipMergeForm>(EnumUIForm::UIEquipMergeForm)) merge->OnMergeAllBtnClick();
    // The result screen comes up only if something was merged. The frames give it time to open,
    // and the wait after them ends when Background has tapped it away, or at once when there is
    // none.
    co_await Frames(10);
    co_await Until(
        "the merge result", [] { return !Open(EnumUIForm::UIEquipMergeResultForm); }, 60);
    co_await Until("the merge screen again", [] { return Open(EnumUIForm::UIEquipMergeForm) != nullptr; });
    co_await Frames(3);
    if (auto* merge = Open<UIEquipMergeForm>(EnumUIForm::UIEquipMergeForm)) merge->OnCloseBtnClick();
    co_await Until("the equipment screen", [] { return Open(EnumUIForm::UIEquipForm) != nullptr; });
    co_await Frames(3);

    Data::DataPlayer* player = Player();
    if (!player) co_return;
    auto detail = [](const std::shared_ptr<Data::Equipment>& item) {
        EquipScreenKit::OpenForm(static_cast<int>(EnumUIForm::UIEquipDetailForm),
                                 UIEquipDetailParam::Create(item));
    };
    // Asks the list each time, so it finds the item that is worn now, also after a swap; null when
    // nothing is worn in that part.
    auto worn = [player](Data::EquipType part) -> std::shared_ptr<Data::Equipment> {
        for (const auto& item : player->GetEquipmentList())
            if (item && item->isEquipped && EquipScreenKit::PartOf(*item) == part) return item;
        return nullptr;
    };
    constexpr Data::EquipType kParts[] = {Data::EquipType::Weapon, Data::EquipType::Ring,
                                          Data::EquipType::Gloves, Data::EquipType::Helmet,
                                          Data::EquipType::Armor,  Data::EquipType::Shoes};
    for (Data::EquipType part : kParts) {
        // Quality decides before level: quality 3 at level 1 beats quality 2 at level 9. On a full
        // tie the item that comes first in the list stays.
        std::shared_ptr<Data::Equipment> best;
        for (const auto& item : player->GetEquipmentList()) {
            if (!item || EquipScreenKit::PartOf(*item) != part) continue;
            if (!best || item->quality > best->quality ||
                (item->quality == best->quality && item->level > best->level))
                best = item;
        }
        if (!best || best->isEquipped) continue;
        detail(best);
        co_await Until("the equipment detail", [] { return Open(EnumUIForm::UIEquipDetailForm) != nullptr; });
        co_await Frames(2);
        if (auto* d = Open<UIEquipDetailForm>(EnumUIForm::UIEquipDetailForm)) d->OnEquipBtnClick();
        // The equip button is expected to close the detail by itself; the next part's detail is
        // opened only once this one is gone.
        co_await Until("the detail to close", [] { return !Open(EnumUIForm::UIEquipDetailForm); });
        co_await Frames(2);
    }
    // One level per part and round keeps the worn items close together: three items at level 5 all
    // reach 6 before the first goes to 7. A round without any level gained ends the step.
    for (int round = 0; round < 200 && m_failure.empty(); ++round) {
        bool levelled = false;
        for (Data::EquipType part : kParts) {
            std::shared_ptr<Data::Equipment> item = worn(part);
            if (!item) continue;
            detail(item);
            co_await Until("the equipment detail",
                           [] { return Open(EnumUIForm::UIEquipDetailForm) != nullptr; });
            co_await Frames(1);
            auto* d = Open<UIEquipDetailForm>(EnumUIForm::UIEquipDetailForm);
            // The item is shared with the player's list, so its level before and after the tap
            // shows whether the level-up was taken.
            const int before = item->level;
            if (d) d->OnLevelUpBtnClick();
            levelled = levelled || item->level > before;
            // Closed after a refused level-up as well, as the next part opens the same form.
            if (d) d->OnCloseBtnClick();
            co_await Until("the detail to close", [] { return !Open(EnumUIForm::UIEquipDetailForm); });
        }
        if (!levelled) break;
    }
}

plat::Coroutine CampaignPlayer::OpenChests() {
    if (!OpenTab(static_cast<int>(MainFormToggleType::Shop))) co_return;
    co_await WaitForTab(1, EnumUIForm::UIShopForm);
    Data::UserData* profile = Profile();
    // The gems buy epic keys while they pay for one.
    for (int round = 0; round < 100 && m_failure.empty() && profile; ++round) {
        auto* shop = Open<UIShopForm>(EnumUIForm::UIShopForm);
        // Searched anew in each round because a purchase may rebuild the shop's cells; without a
        // matching cell the buying ends.
        UIShopItemCell* keys = nullptr;
        for (UIShopCategoryItem* section :
             shop ? shop->gameObject()->GetComponentsInChildren<UIShopCategoryItem>()
                  : std::vector<UIShopCategoryItem*>{})
            for (const auto& [id, cell] : section->Cells())
                if (auto* item = dynamic_cast<UIShopItemCell*>(cell);
                    item && item->Info() && item->Info()->shopItemId == EpicKeyShopItem)
                    keys = item;
        // A purchase counts only if the gems went down. A tap that leaves them as they were ends
        // the loop instead of repeating up to the cap.
        const int gems = profile->gem;
        if (!keys || !Press(keys->Btn(Data::ClaimType::Diamond)) || profile->gem >= gems) break;
        co_await Frames(10);
        co_await Until(
            "an epic key", [] { return !AnyPopup(); }, 60);
        co_await Frames(5);
    }
    for (int round = 0; round < 200 && m_failure.empty() && profile; ++round) {
        auto* shop = Open<UIShopForm>(EnumUIForm::UIShopForm);
        if (!shop) co_return;
        bool acted = false;
        for (UIShopCategoryItem* section :
             shop->gameObject()->GetComponentsInChildren<UIShopCategoryItem>()) {
            for (const auto& [id, cell] : section->Cells()) {
                if (auto* chest = dynamic_cast<UIShopSuppliesCell*>(cell)) {
                    // The sum of both kinds lets one test serve either chest: with 2 rare keys and
                    // 1 epic key, opening one chest takes it from 3 to 2. A tap that spends no key
                    // does not count, and the search goes on with the next cell.
                    const int keys = profile->rareKey + profile->epicKey;
                    if (Press(chest->KeyBtn()) && profile->rareKey + profile->epicKey < keys) acted = true;
                }
                if (acted) break;
            }
            if (acted) break;
        }
        if (!acted) break;
        co_await Frames(10);
        co_await Until(
            "a chest", [] { return !AnyPopup(); }, 60);
        co_await Frames(5);
    }
}

// Session opens the battle tab before this, since the chests are children of that screen. When
// they are hidden there is nothing to claim and the step ends.
plat::Coroutine CampaignPlayer::ClaimChapterChests() {
    auto* tab = Open<UIBattlePrepareForm>(EnumUIForm::UIBattlePrepareForm);
    if (!tab) co_return;
    auto* b = tab->gameObject()->GetComponent<UIBehavior>();
    plat::Transform* chests = b ? b->FindTransForm("ChapterChest") : nullptr;
    if (!chests || !Shown(chests)) co_return;
    for (int i = 0; i < chests->childCount() && m_failure.empty(); ++i) {
        // Turning a chest's toggle on is the tap on it. The frames after it let a result screen
        // open before the wait for popups begins.
        TurnOn(chests->GetChild(i));
        co_await Frames(10);
        co_await Until(
            "a chapter chest", [] { return !AnyPopup(); }, 30);
        // Switched off again because TurnOn skips a toggle that is already on; left on, the chest
        // would not react in the next session.
        if (auto* toggle = chests->GetChild(i)->gameObject()->GetComponent<plat::Toggle>())
            toggle->SetIsOn(false);
        co_await Frames(2);
    }
}

// ---------------------------------------------------------------- the table

void CampaignPlayer::PrintBattle(std::FILE* out, int number, const CampaignBattle& b) {
    std::fprintf(out,
                 "battle %d chapter %d: %s, wave %d, %.0f s, hero level %d, attack %.0f, health %.0f, player "
                 "level %d, %d cards%s\n",
                 number, b.chapter, b.won ? "won" : "lost", b.wave, b.seconds, b.heroLevel, b.attack,
                 b.health, b.playerLevel, b.cards, b.progress ? "" : ", no progress");
}

void CampaignPlayer::Print(std::FILE* out) const {
    std::fprintf(out, "campaign from a fresh profile, seed %llu, %d battles a day\n",
                 static_cast<unsigned long long>(m_campaign.seed), m_campaign.battlesPerDay);
    std::fprintf(out,
                 "chapter battles won lost  hours  hero levels        attack  health    coins   gems  dry\n");
    for (const CampaignChapter& c : m_chapters) {
        std::string levels;
        for (const auto& [hero, level] : c.heroLevels) {
            // Builds a list of hero and level pairs, such as 1:12,2:3, for the one column they
            // share.
            if (!levels.empty()) levels += ",";
            levels += std::to_string(hero) + ":" + std::to_string(level);
        }
        if (c.cleared)
            std::fprintf(out, "%7d %7d %3d %4d %6.2f  %-17s %7.0f %7.0f %8.0f %6d %4d\n", c.chapter,
                         c.battles, c.won, c.lost, c.hours, levels.c_str(), c.attack, c.health, c.coins,
                         c.gems, c.longestWithoutProgress);
        else
            std::fprintf(out, "%7d %7d %3d %4d  (not cleared)%47s%4d\n", c.chapter, c.battles, c.won, c.lost,
                         "", c.longestWithoutProgress);
    }
    // The summary's dry run is the longest within a single chapter; runs are not joined across
    // chapters.
    int won = 0, dry = 0;
    double seconds = 0;
    for (const CampaignBattle& b : m_battles) won += b.won, seconds += b.seconds;
    for (const CampaignChapter& c : m_chapters) dry = std::max(dry, c.longestWithoutProgress);
    std::string unlocked;
    for (const CampaignUnlock& u : m_unlocked)
        unlocked += (unlocked.empty() ? "" : ", ") + u.name + " after battle " + std::to_string(u.battle) +
                    " (chapter " + std::to_string(u.chapter) + ")";
    // The hours cover the whole run, while the minutes per battle divide only the battles' own
    // seconds, so battles times minutes comes to less than the hours. Without battles the average
    // is printed as 0, which avoids dividing by zero.
    std::fprintf(
        out,
        "summary: %zu battles (%d won, %zu lost), %.2f hours of play (%.1f min a battle), %d days, %d ads\n",
        m_battles.size(), won, m_battles.size() - static_cast<std::size_t>(won), hours(),
        m_battles.empty() ? 0.0 : seconds / 60.0 / static_cast<double>(m_battles.size()), days(), m_ads);
    std::fprintf(out, "longest run without a new wave or chapter: %d battles\n", dry);
    std::fprintf(out, "unlocked: %s\n", unlocked.empty() ? "nothing" : unlocked.c_str());
    if (!m_failure.empty()) std::fprintf(out, "stopped: %s\n", m_failure.c_str());
}

}  // namespace Varnel
