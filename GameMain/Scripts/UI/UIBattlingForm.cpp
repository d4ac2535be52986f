/*
 * Shows the progress of a running battle: a wave bar with a dot for each level, a handle and fill
 * that move along it, the ball counter, the speed label and a wind effect. OnOpen takes the
 * chapter and wave from its parameter, draws the starting state and then subscribes to battle
 * events. The handlers share currentWave and currentLevelIndex, which select the dots and texts to
 * change. The ball counter starts from the profile and is then kept by the form itself. A battle
 * state of Stop or Settlement closes the form.
 */
#include "GameMain/Scripts/UI/UIBattlingForm.h"

#include <cstdint>

#include "GameMain/Scripts/Base/DevTools.h"
#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Event/AddExtraBallsEventArgs.h"
#include "GameMain/Scripts/Event/BattleFormMoveHandleEventArgs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Event/BattleTurnWinEventArgs.h"
#include "GameMain/Scripts/Event/CollectedBallEventArgs.h"
#include "GameMain/Scripts/Event/EnemyHealthChangeEventArgs.h"
#include "GameMain/Scripts/Event/HeroMoveEventArgs.h"
#include "GameMain/Scripts/Event/LevelSpeedUpEventArgs.h"
#include "GameMain/Scripts/Event/MainFormWaveProcessChangeEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlingParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattlingForm);

namespace {

Data::DataPlayer* Player() {
    // Looked up at each call and not cached; callers test the result for null.
    return FindData<Data::DataPlayer>();
}

plat::Image* FirstChildImage(plat::Transform* t) {
    // The fill picture sits on the first child of a dot or bar, so an object without children has
    // none and gives null.
    if (!t || t->childCount() == 0) return nullptr;
    return t->GetChild(0)->gameObject()->GetComponent<plat::Image>();
}

}  // namespace

float UIBattlingForm::CountAfterCollect(float counter, float ballNum, bool isGetAllCards) {
    // With 40 on the counter, collecting 6 gives 46, or just 6 when all cards are taken, because
    // the count then starts over. A counter of 5 with -8 would be -3 and is held at 0.
    const float next = (isGetAllCards ? 0.0f : counter) + ballNum;
    return next <= 0 ? 0.0f : next;
}

void UIBattlingForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    WaveText = b->FindTextMeshProUGUI("WaveText");
    Levels = b->FindTransForm("Levels");
    WaveBar = b->FindGameObject("WaveBar");
    // The cup is found by its path below the wave bar, so without a bar it stays unset.
    if (plat::GameObject* bar = WaveBar.get()) Cup = bar->transform()->Find("Process/Cup");
    Handle = b->FindTransForm("Handle");
    // The fill is two levels down: the first child of Bar's first child.
    if (plat::Transform* bar = b->FindTransForm("Bar"); bar && bar->childCount() > 0)
        ProgressImage = FirstChildImage(bar->GetChild(0));
    AllBallNumText = b->FindTextMeshProUGUI("AllBallNumText");
    CollectedBallNumText = b->FindTextMeshProUGUI("CollectedBallNumText");
    PauseBtn = b->FindButton("PauseBtn");
    SpeedUpBtn = b->FindButton("SpeedUpBtn");
    LuckyBagBtn = b->FindButton("LuckyBagBtn");
    SpeedRateText = b->FindTextMeshProUGUI("SpeedRateText");
    WindSpine = b->FindSkeletonGraphic("WindSpine");
}

void UIBattlingForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (auto* param = static_cast<UIBattlingParam*>(userData)) {
        currentChapter = param->CurrentChapter;
        currentWave = param->CurrentWave;
        // The parameter goes back to the pool here, so its fields have to be copied out first.
        plat::ReferencePool::Release(param);
    } else {
        plat::Log::Error("UIBattlingForm: opened without its battle.");
    }
    // Needs the chapter and wave read above, since the number of dots and waves depends on them.
    SetUp();
    ResetBar();
    using H = plat::EventHandler;
    Subscribe(CollectedBallEventArgs::EventId, H::Of(this, &UIBattlingForm::OnCollectedBall));
    Subscribe(AddExtraBallsEventArgs::EventId, H::Of(this, &UIBattlingForm::OnAddExtraBalls));
    Subscribe(BattleTurnWinEventArgs::EventId, H::Of(this, &UIBattlingForm::OnBattleTurnWin));
    Subscribe(BattleFormMoveHandleEventArgs::EventId, H::Of(this, &UIBattlingForm::OnMoveHandle));
    Subscribe(EnemyHealthChangeEventArgs::EventId, H::Of(this, &UIBattlingForm::OnEnemyHealthChange));
    Subscribe(MainFormWaveProcessChangeEventArgs::EventId, H::Of(this, &UIBattlingForm::OnWaveProcessChange));
    Subscribe(HeroMoveEventArgs::EventId, H::Of(this, &UIBattlingForm::OnHeroMove));
    Subscribe(BattleStateChangedEventArgs::EventId, H::Of(this, &UIBattlingForm::OnBattleStateChanged));
    WriteSpeedText();
    if (plat::SoundModule* sound = GameEntry::Sound()) {
        // Stopping comes before the music starts; the other way round it would silence the new
        // track as well.
        sound->StopAllLoadedSounds();
        SoundExtension::PlayMusic(*sound, EnumSound::BGM1);
    }
    if (plat::Button* b = PauseBtn.get()) b->onClick.AddListener(this, &UIBattlingForm::OnPauseBtnClick);
    if (plat::Button* b = SpeedUpBtn.get()) b->onClick.AddListener(this, &UIBattlingForm::OnSpeedUpBtnClick);
    if (plat::Button* b = LuckyBagBtn.get()) {
        // Nothing in the game opens the lucky bag: the button is there to try it with --dev-tools.
        Data::DataPlayer* player = Player();
        // Shown only with the dev tools on and at least one skip-ad ticket. The listener is added
        // even while the button is hidden, which keeps it paired with its removal in OnClose.
        b->gameObject()->SetActive(DevTools::Enabled() && player && player->GetSkipAdTicketCount() > 0);
        b->onClick.AddListener(this, &UIBattlingForm::OnLuckyBagBtnClick);
    }
}

void UIBattlingForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = PauseBtn.get()) b->onClick.RemoveListener(this, &UIBattlingForm::OnPauseBtnClick);
    if (plat::Button* b = SpeedUpBtn.get())
        b->onClick.RemoveListener(this, &UIBattlingForm::OnSpeedUpBtnClick);
    if (plat::Button* b = LuckyBagBtn.get())
        b->onClick.RemoveListener(this, &UIBattlingForm::OnLuckyBagBtnClick);
    // Ends the handle's move and the counter's pulse, which would otherwise go on changing widgets
    // of a closed form. The text is tested first because its handle may be empty.
    for (plat::Transform* t : {Handle.get(), AllBallNumText ? AllBallNumText->transform() : nullptr})
        if (t) plat::DOKill(t);
    // The fill animation runs on the image and not on a transform, so it needs its own call.
    if (plat::Image* fill = ProgressImage.get()) plat::DOKill(fill);
    UGuiFormEx::OnClose(isShutdown, userData);
}

int UIBattlingForm::LevelCount(int wave) const {
    auto* waves = FindData<Data::DataWave>();
    // Without wave data the count is 0: ShowDots then hides all the dots, and OnMoveHandle skips
    // its division by the count.
    return waves ? waves->GetCurrentWaveLevelCount(wave, currentChapter) : 0;
}

void UIBattlingForm::SetUp() {
    currentLevelIndex = 1;
    Data::DataPlayer* player = Player();
    // Seeds the counter from the profile; after this the event handlers change allBallNum
    // directly.
    allBallNum = player && player->userData ? player->userData->ballNum : BIorF();
    currentWaveCollectedBallNum = 0;
    if (plat::Text* t = CollectedBallNumText.get()) t->SetText(std::to_string(currentWaveCollectedBallNum));
    auto* waves = FindData<Data::DataWave>();
    // Without wave data the wave text shows a total of 1.
    waveNum = waves ? waves->GetEachChapterWaveCount(currentChapter) : 1;
    FormLookup::SetActive(WaveBar, true);
    // Hidden until a hero move event turns it on.
    if (plat::SkeletonGraphic* wind = WindSpine.get()) wind->gameObject()->SetActive(false);
    // The dots must be drawn before the wave text: on a boss wave WriteWaveText puts the boss
    // picture on the first dot, and ShowDots would overwrite it with the ordinary one.
    ShowDots(LevelCount(currentWave));
    WriteWaveText();
    WriteBallText();
}

void UIBattlingForm::ShowDots(int count) {
    plat::Transform* levels = Levels.get();
    if (!levels) return;
    for (int i = 0; i < levels->childCount(); ++i) {
        plat::Transform* dot = levels->GetChild(i);
        // The dots are existing children that are only switched on or off. With five children and
        // a count of 3, the first three show; a count above five shows all five and creates none.
        dot->gameObject()->SetActive(i < count);
        if (plat::Image* fill = FirstChildImage(dot)) fill->SetFillAmount(0);
        if (auto* image = dot->gameObject()->GetComponent<plat::Image>())
            image->SetSprite(SpriteLoadManage::Sprite("BattleForm", "ui_fight_jindu_1"));
    }
}

void UIBattlingForm::WriteWaveText() {
    plat::Transform* cup = Cup.get();
    // A boss wave has its own word in place of the wave numbers, no cup, and the boss picture on
    // the first dot.
    if (IsBossWave()) {
        UIText::SetWord(WaveText.get(), WordIDs::BossWaveText);
        if (cup) cup->gameObject()->SetActive(false);
        if (plat::Transform* levels = Levels.get(); levels && levels->childCount() > 0)
            if (auto* image = levels->GetChild(0)->gameObject()->GetComponent<plat::Image>())
                image->SetSprite(SpriteLoadManage::Sprite("BattleForm", "ui_boss"));
        return;
    }
    // The current wave fills the first placeholder and the chapter's total the second, so wave 3
    // of 10 passes 3 and 10.
    UIText::Set(WaveText.get(), plat::NetFormat(UIText::Word(WordIDs::UIBattlingForm_WaveBar_WaveText),
                                                currentWave, waveNum));
    // Brings the cup back after a boss wave has hidden it.
    if (cup) cup->gameObject()->SetActive(true);
}

void UIBattlingForm::WriteBallText() {
    // The counter is a float and is cut to a whole number before formatting, so 12.7 is shown as
    // 12.
    if (plat::Text* t = AllBallNumText.get())
        t->SetText(IntStringUtility::IntToString2(static_cast<std::int64_t>(allBallNum.f)));
}

void UIBattlingForm::WriteSpeedText() {
    Data::DataPlayer* player = Player();
    // Without a player or profile the label shows normal speed.
    const bool isSpeedUp = player && player->userData && player->userData->isSpeedUp;
    if (plat::Text* t = SpeedRateText.get()) t->SetText(SpeedText(isSpeedUp));
}

void UIBattlingForm::MoveHandleTo(plat::Transform* target, float offset) {
    plat::Transform* handle = Handle.get();
    if (!handle || !target) return;
    // The target's position is in world units but the offset is in the units of the handle's
    // parent, so it is scaled first: an offset of 20 at a scale of 0.5 moves the handle by 10.
    const float scale = handle->parent() ? handle->parent()->lossyScale().x : 1.0f;
    plat::DOMoveX(handle, target->position().x + offset * scale, MoveSeconds)->SetOwner(this);
}

void UIBattlingForm::ResetBar() {
    if (plat::Image* fill = ProgressImage.get()) {
        // A fill animation still running would overwrite the zero set below.
        plat::DOKill(fill);
        fill->SetFillAmount(0);
    }
    plat::Transform* levels = Levels.get();
    // The handle glides back to the first dot, while the fills are emptied at once.
    if (levels && levels->childCount() > 0) MoveHandleTo(levels->GetChild(0), HandleOffset);
    if (levels)
        for (int i = 0; i < levels->childCount(); ++i)
            if (plat::Image* fill = FirstChildImage(levels->GetChild(i))) fill->SetFillAmount(0);
}

plat::Image* UIBattlingForm::DotFillImage(int levelIndex) const {
    plat::Transform* levels = Levels.get();
    // Level indices start at 1 and children at 0, so level 3 is child 2. An index outside the bar
    // gives null, which callers take as nothing to fill.
    if (!levels || levelIndex < 1 || levelIndex > levels->childCount()) return nullptr;
    return FirstChildImage(levels->GetChild(levelIndex - 1));
}

float UIBattlingForm::ProgressFill() const {
    plat::Image* fill = ProgressImage.get();
    // A missing image reads as 0, the same as an empty bar.
    return fill ? fill->fillAmount() : 0.0f;
}

float UIBattlingForm::DotFill(int levelIndex) const {
    plat::Image* fill = DotFillImage(levelIndex);
    return fill ? fill->fillAmount() : 0.0f;
}

bool UIBattlingForm::IsDotShown(int levelIndex) const {
    plat::Transform* levels = Levels.get();
    // Uses the same 1-based range as DotFillImage; an index outside it counts as not shown.
    if (!levels || levelIndex < 1 || levelIndex > levels->childCount()) return false;
    return levels->GetChild(levelIndex - 1)->gameObject()->activeSelf();
}

bool UIBattlingForm::IsCupShown() const {
    // Reads only the cup's own flag, so this stays true while the cup is on but the wave bar above
    // it is hidden.
    return Cup.get() && Cup->gameObject()->activeSelf();
}

bool UIBattlingForm::IsWaveBarShown() const {
    return WaveBar.get() && WaveBar->activeSelf();
}

bool UIBattlingForm::IsWindShown() const {
    return WindSpine.get() && WindSpine->gameObject()->activeSelf();
}

void UIBattlingForm::AddBattlingFormBalls() {
    plat::Log::Info("AddBattlingFormBalls");
    // The counter and the profile are credited separately, because the counter is not read from
    // the profile again until the next opening.
    allBallNum.f += 10000;
    if (Data::DataPlayer* player = Player()) player->AddBall(BIorF(10000));
    WriteBallText();
}

void UIBattlingForm::OnCollectedBall(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<CollectedBallEventArgs*>(&e);
    if (!ne) return;
    // The event decides whether its balls are added to the counter or start it afresh.
    allBallNum.f = CountAfterCollect(allBallNum.f, ne->BallNum, ne->IsGetAllCards);
    WriteBallText();
    if (plat::Text* t = AllBallNumText.get()) {
        plat::Transform* tr = t->transform();
        // Balls can arrive faster than the pulse takes. Ending the old one and resetting the scale
        // makes each pulse start from normal size and not from a half-grown one.
        plat::DOKill(tr);
        tr->SetLocalScale({1, 1, 1});
        // The counter grows to 1.5 times its size in 0.2 seconds; the way back starts only once
        // that is complete, so a full pulse takes 0.4 seconds.
        plat::DOScale(tr, 1.5f, 0.2f)->SetOwner(this)->OnComplete([tr] { plat::DOScale(tr, 1.0f, 0.2f); });
    }
}

void UIBattlingForm::OnAddExtraBalls(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<AddExtraBallsEventArgs*>(&e);
    if (!ne) return;
    // The profile is credited by the level procedure, which hears every grant, also one that comes
    // before this screen has subscribed (the counter is seeded from the profile at open).
    allBallNum.f += static_cast<float>(ne->ExtraBallsNum);
    WriteBallText();
}

void UIBattlingForm::OnBattleTurnWin(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<BattleTurnWinEventArgs*>(&e);
    if (!ne) return;
    // The bar is rebuilt only when the wave changes; a win within the same wave just updates the
    // indices below.
    if (ne->WaveId != currentWave) {
        // Set before WriteWaveText, which prints this number.
        currentWave = ne->WaveId;
        WriteWaveText();
        plat::Transform* levels = Levels.get();
        if (levels)
            for (int i = 0; i < levels->childCount(); ++i)
                levels->GetChild(i)->gameObject()->SetActive(false);
        ShowDots(LevelCount(ne->WaveId));
        if (plat::Image* fill = ProgressImage.get()) {
            // The new wave starts with an empty bar, and a leftover animation from the old wave
            // would fill it again.
            plat::DOKill(fill);
            fill->SetFillAmount(0);
        }
        if (levels && levels->childCount() > 0) MoveHandleTo(levels->GetChild(0), HandleOffset);
    }
    currentWave = ne->WaveId;
    // From here on enemy health changes fill the dot of this level.
    currentLevelIndex = ne->LevelId;
    // ShowDots above put the ordinary picture back on the first dot, so on a boss wave the boss
    // picture has to be set again.
    if (IsBossWave()) WriteWaveText();
}

void UIBattlingForm::OnMoveHandle(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<BattleFormMoveHandleEventArgs*>(&e);
    if (!ne) return;
    currentLevelIndex = ne->CurrentLevelId;
    plat::Log::Info("OnMoveHandle: {}", currentLevelIndex);
    // The level index is stored even on a boss wave, but the handle and fill stay where they are.
    if (IsBossWave()) return;
    const int n = LevelCount(currentWave);
    plat::Image* fill = ProgressImage.get();
    // With a single level, or when the index is 1, the handle goes straight to the cup and the bar
    // fills completely, whatever it showed before.
    if (n == 1 || currentLevelIndex == 1) {
        MoveHandleTo(Cup.get(), 0);
        if (fill) plat::DOFillAmount(fill, 1.0f, MoveSeconds)->SetOwner(this);
        return;
    }
    plat::Transform* levels = Levels.get();
    if (levels && currentLevelIndex >= 1 && currentLevelIndex <= levels->childCount())
        MoveHandleTo(levels->GetChild(currentLevelIndex - 1), HandleOffset);
    // Each move adds one level's share to the amount shown at that moment. With four levels and
    // finished animations, indices 2, 3 and 4 bring an empty bar to 0.25, 0.5 and 0.75, and index
    // 1 then fills it through the branch above. The test of n keeps a missing level count from
    // dividing by zero.
    if (fill && n > 0) plat::DOFillAmount(fill, fill->fillAmount() + 1.0f / n, MoveSeconds)->SetOwner(this);
}

void UIBattlingForm::OnEnemyHealthChange(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<EnemyHealthChangeEventArgs*>(&e);
    if (!ne || IsBossWave()) return;
    // One line per hit: debug, not info.
    plat::Console::Log("OnEnemyHealthChange: {} / {}", ne->CurrentEnemyHealth, ne->EnemyMaxHealth);
    // The maximum is the divisor below, so an event without a positive one is ignored.
    if (ne->EnemyMaxHealth <= 0) return;
    // The dot fills with the share of health lost: 50 left of 200 gives 150 / 200 = 0.75.
    if (plat::Image* fill = DotFillImage(currentLevelIndex))
        fill->SetFillAmount((ne->EnemyMaxHealth - ne->CurrentEnemyHealth) / ne->EnemyMaxHealth);
}

void UIBattlingForm::OnWaveProcessChange(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<MainFormWaveProcessChangeEventArgs*>(&e);
    if (!ne) return;
    FormLookup::SetActive(WaveBar, !ne->IsHideWaveProcess);
    // Resetting while the bar is hidden means it does not come back with old progress.
    if (ne->IsHideWaveProcess) ResetBar();
}

void UIBattlingForm::OnHeroMove(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<HeroMoveEventArgs*>(&e);
    if (ne && WindSpine.get()) WindSpine->gameObject()->SetActive(ne->IsHeroMove);
}

void UIBattlingForm::OnBattleStateChanged(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<BattleStateChangedEventArgs*>(&e);
    // Either of these two states ends the screen; other state changes leave it open.
    if (ne && (ne->StateAfterChange == BattleState::Stop || ne->StateAfterChange == BattleState::Settlement))
        Close();
}

void UIBattlingForm::OnPauseBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    // The pause form is given the wave first and the chapter second.
    UIExtension::OpenUIFormOrRelease(GameEntry::UI(), EnumUIForm::UIBattlePauseForm,
                                     UIBattlePauseParam::Create(currentWave, currentChapter));
}

// One bag per battle: the button goes once the bag is open.
void UIBattlingForm::OnLuckyBagBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    plat::UIModule* ui = GameEntry::UI();
    if (!ui) return;
    // Hidden only after the UI module is known to exist; without one the button stays for another
    // try.
    if (plat::Button* b = LuckyBagBtn.get()) b->gameObject()->SetActive(false);
    // The form receives the address of this member. A local variable would be gone if the form
    // read it after this method returns.
    m_luckyBagLevels = {currentChapter, currentLevelIndex};
    UIExtension::OpenUIForm(*ui, EnumUIForm::UILuckBagAwardForm, &m_luckyBagLevels);
}

void UIBattlingForm::OnSpeedUpBtnClick() {
    Data::DataPlayer* player = Player();
    if (!player || !player->userData) return;
    Data::UserData& profile = *player->userData;
    // The event carries the speed about to apply, and the flag is flipped only afterwards: a
    // profile already sped up sends 1, otherwise 2 is sent.
    if (plat::EventPool* events = GameEntry::Event())
        events->Fire(this, LevelSpeedUpEventArgs::Create(profile.isSpeedUp ? 1.0f : 2.0f));
    profile.isSpeedUp = !profile.isSpeedUp;
    // Has to come after the flip, because the label is written from the profile's flag.
    WriteSpeedText();
}

}  // namespace Varnel
