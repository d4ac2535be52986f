/*
 * Runs the page where a chapter is chosen before a battle, with its chests, a hero preview and the
 * fight button. The chapter number on show is the shared state: it starts at the highest open
 * chapter, the arrow buttons move it, and the chapter view and the chests are set up again after
 * each move. Claimed chests are recorded in the profile under a chapter and wave key. A pending
 * chest reward is tied to the opening that asked for it by a serial number and the key being
 * granted.
 */
#include "GameMain/Scripts/UI/UIBattlePrepareForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Data/Player/Equipment.h"
#include "GameMain/Scripts/Data/Wave/DataWave.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Event/BattlePrepareFormToggleChangeEventArgs.h"
#include "GameMain/Scripts/Event/HideGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Event/MainFormAwardIconChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTitleChangeEventArgs.h"
#include "GameMain/Scripts/Event/MainFormTogglesEventArgs.h"
#include "GameMain/Scripts/Event/ShowGuidePrintFingerEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/BattleEntry.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIChapterChestResultForm.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIChapterChestResultParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "GameMain/Scripts/Utility/SpineLoadManage.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattlePrepareForm);

using Data::FunctionUnlockType;

namespace {

void Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

Data::DataPlayer* Player() {
    return FindData<Data::DataPlayer>();
}

// The highest chapter id from 1 on that has a row.
int LastChapter() {
    auto* waves = FindData<Data::DataWave>();
    // Counting stops at the first missing id, so rows 1, 2, 3 and 5 give 3. Without wave data or
    // without a row 1 the answer is 0.
    int last = 0;
    while (waves && waves->GetChapterData(last + 1)) ++last;
    return last;
}

}  // namespace

// Turns a cell such as "1_2_50" into a kind and an amount: the prefix "1_2" selects Gem and the
// last part gives 50. A wrong number of parts or an unreadable amount is logged; an unknown prefix
// gives nothing and is not logged.
std::optional<UIBattlePrepareForm::ChestReward> UIBattlePrepareForm::ParseChestReward(
    const std::string& cell) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept, so "1__5" still counts as three parts and is then turned down by its
    // prefix "1_".
    while (true) {
        std::size_t at = cell.find('_', start);
        parts.push_back(cell.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    if (parts.size() != 3) {
        plat::Log::Error("chapter chest reward data format error");
        return std::nullopt;
    }
    const std::string prefix = parts[0] + "_" + parts[1];
    ChestReward reward;
    if (prefix == "1_1")
        reward.type = WaveChestType::Coin;
    else if (prefix == "1_2")
        reward.type = WaveChestType::Gem;
    else if (prefix == "1_5")
        reward.type = WaveChestType::Epickey;
    else
        return std::nullopt;
    try {
        std::size_t used = 0;
        reward.amount = std::stof(parts[2], &used);
        // stof stops at the first character it cannot use, so "50x" would pass as 50 without this
        // check. Text with no number at all, or one out of range, makes stof itself throw, and the
        // handler below covers both cases.
        if (used != parts[2].size()) throw std::invalid_argument(parts[2]);
    } catch (const std::exception&) {
        plat::Log::Error("chapter chest reward data format error");
        return std::nullopt;
    }
    return reward;
}

// Picks the reward for a chest by its position. Past the end it falls back to the coin entry: with
// Gem 20 and Coin 500, index 3 gives Coin 500. Without a coin entry the answer is a default
// ChestReward. The list holds at most three kinds, so a fourth chest takes this path.
UIBattlePrepareForm::ChestReward UIBattlePrepareForm::ChestAt(const std::vector<ChestReward>& rewards,
                                                              std::size_t index) {
    if (index < rewards.size()) return rewards[index];
    ChestReward coin;
    for (const ChestReward& r : rewards)
        if (r.type == WaveChestType::Coin) return r;
    return coin;
}

// Chests of chapters below the highest one are open whatever their wave. On the highest chapter
// the best wave decides: with maxChapter 4 and a best wave of 7, the chest of chapter 4 at wave 5
// can be claimed and the one at wave 10 cannot.
bool UIBattlePrepareForm::CanClaim(int chapterDisplayNum, int maxChapter, int currentChapterMaxWave,
                                   int chestWave) {
    return chapterDisplayNum < maxChapter || currentChapterMaxWave >= chestWave;
}

// Keeps the chapter on show within 1 and the last row: 21 with 20 rows gives 20, and 0 gives 1. A
// lastChapter of 0 means that no rows were found, and then maxChapter is not capped.
int UIBattlePrepareForm::ShownMaxChapter(int maxChapter, int lastChapter) {
    if (lastChapter >= 1 && maxChapter > lastChapter) {
        // After the last chapter is won the saved chapter runs past the table: the last one stays on show.
        plat::Log::Warning("maxChapter {} has no chapter row; chapter {} is shown.", maxChapter, lastChapter);
        return lastChapter;
    }
    return maxChapter < 1 ? 1 : maxChapter;
}

// Text that does not parse as a colour gives opaque white.
plat::Color UIBattlePrepareForm::DifficultyColor(const std::string& text) {
    if (auto c = plat::Color::Parse(text)) return *c;
    return plat::Color{1, 1, 1, 1};
}

// Chapter 3 and wave 10 give "3-10". The same string is the key of the claim in the profile and
// the label under the chest, so another format would lose sight of the claims already stored.
std::string UIBattlePrepareForm::ChestKey(int chapter, int wave) {
    return plat::NetFormat("{0}-{1}", chapter, wave);
}

void UIBattlePrepareForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    FightBtn = b->FindButton("FightBtn");
    FightText = b->FindTextMeshProUGUI("FightText");
    LastChapterChooseButton = b->FindButton("LastChapterChooseButton");
    NextChapterChooseButton = b->FindButton("NextChapterChooseButton");
    ChapterBg = b->FindImage("ChapterBg");
    ChapterNumText = b->FindTextMeshProUGUI("ChapterNumText");
    ChapterNameText = b->FindTextMeshProUGUI("ChapterNameText");
    ChapterDifficultyText = b->FindTextMeshProUGUI("ChapterDifficultyText");
    ChapterChest = b->FindGameObject("ChapterChest");
    adapt = b->FindTransForm("adapt");
    HeroSpine = b->FindSkeletonGraphic("HeroSpine");
    if (plat::GameObject* root = ChapterChest.get()) {
        plat::Transform* parent = root->transform();
        // Each child is one chest, and its position becomes its index in m_chests. SetUpChests
        // pairs that index with the table rows and rewards, so the order of the children matters.
        for (int c = 0; c < parent->childCount(); ++c) {
            plat::Transform* child = parent->GetChild(c);
            UIBehavior* cb = FormLookup::Behavior(child->gameObject());
            Chest chest;
            chest.toggle = child->gameObject()->GetComponent<plat::Toggle>();
            chest.icon = cb->FindImage("Icon");
            chest.waveText = cb->FindTextMeshProUGUI("ChapterWaveText");
            chest.rewards = cb->FindGameObject("Rewards");
            chest.rewardIcon = cb->FindImage("RewardIcon");
            chest.rewardNum = cb->FindTextMeshProUGUI("RewardNum");
            chest.completeIcon = cb->FindGameObject("CompleteIcon");
            m_chests.push_back(std::move(chest));
        }
    }
}

// The pointer is borrowed and looked up anew by each user instead of being kept in the form. It is
// null without player data or without a profile.
Data::UserData* UIBattlePrepareForm::Profile() const {
    Data::DataPlayer* player = Player();
    return player ? player->userData.get() : nullptr;
}

// A missing profile counts as chapter 1. The chapter table is counted again on each call.
int UIBattlePrepareForm::MaxChapterShown() const {
    Data::UserData* profile = Profile();
    return ShownMaxChapter(profile ? profile->maxChapter : 1, LastChapter());
}

void UIBattlePrepareForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // A new number for each opening lets the reward callback tell whether the form was opened
    // again since it was created.
    ++m_openSerial;
    // A grant still pending from an earlier opening would otherwise block every claim in this one.
    m_grantingKey.clear();
    ShortScreenFit::Fit(adapt.get());
    // Has to be set before ShowChapter and SetUpChests, which both read it.
    chapterDisplayNum = MaxChapterShown();
    if (plat::Button* b = FightBtn.get()) b->onClick.AddListener(this, &UIBattlePrepareForm::OnFightBtnClick);
    if (plat::Button* b = LastChapterChooseButton.get())
        b->onClick.AddListener(this, &UIBattlePrepareForm::OnLastChapterClick);
    if (plat::Button* b = NextChapterChooseButton.get())
        b->onClick.AddListener(this, &UIBattlePrepareForm::OnNextChapterClick);
    ShowChapter();
    Subscribe(MainFormTogglesEventArgs::EventId,
              plat::EventHandler::Of(this, &UIBattlePrepareForm::OnMainFormToggles));
    Fire(MainFormTitleChangeEventArgs::Create(MainFormToggleType::Battle, BATTLE_FORM_NAME));
    Fire(BattlePrepareFormToggleChangeEventArgs::Create());
    Fire(MainFormAwardIconChangeEventArgs::Create(MainFormToggleType::Battle, "", "icon_jinbi", ""));
    SetUpChests();
    ShowHeroPreview();
    Data::DataPlayer* player = Player();
    // The button is checked as well because its transform is the target the guide finger points
    // at.
    if (player && player->CheckGuideShouldBeShow(Data::GuideStep::Battle) && FightBtn.get())
        Fire(ShowGuidePrintFingerEventArgs::Create(FightBtn->transform(), Data::GuideStep::Battle));
    UpdateFightLocalText();
}

void UIBattlePrepareForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = FightBtn.get())
        b->onClick.RemoveListener(this, &UIBattlePrepareForm::OnFightBtnClick);
    if (plat::Button* b = LastChapterChooseButton.get())
        b->onClick.RemoveListener(this, &UIBattlePrepareForm::OnLastChapterClick);
    if (plat::Button* b = NextChapterChooseButton.get())
        b->onClick.RemoveListener(this, &UIBattlePrepareForm::OnNextChapterClick);
    for (Chest& chest : m_chests) {
        // An id below 0 means that the chest has no listener, as when its chapter was below the
        // first one with chests.
        if (plat::Toggle* t = chest.toggle.get(); t && chest.listener >= 0)
            t->onValueChanged.RemoveListener(chest.listener);
        chest.listener = -1;
    }
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIBattlePrepareForm::UpdateCurrentChapterText() {
    UIText::Set(ChapterNumText.get(),
                plat::NetFormat(UIText::Word(WordIDs::UIBattlePrepareForm_episode_info_ChapterNumText),
                                chapterDisplayNum));
    auto* waves = FindData<Data::DataWave>();
    auto chapter = waves ? waves->GetChapterData(chapterDisplayNum) : nullptr;
    // The chapter number above is already written at this point; the name and difficulty keep
    // their previous texts when the row is missing.
    if (!chapter) {
        plat::Log::Error("UIBattlePrepareForm: chapter {} has no row.", chapterDisplayNum);
        return;
    }
    UIText::Set(ChapterNameText.get(), chapter->Name());
    if (plat::Text* t = ChapterDifficultyText.get()) {
        UIText::Set(t, chapter->Difficulty());
        t->color = DifficultyColor(chapter->DifficultyTextColor());
    }
}

void UIBattlePrepareForm::UpdateFightLocalText() {
    UIText::SetWord(FightText.get(), WordIDs::UIBattlePrepareForm_FightBtn_FightText);
}

void UIBattlePrepareForm::UpdateBattleButtonInteractable() {
    Data::UserData* profile = Profile();
    if (plat::Button* b = FightBtn.get(); b && profile)
        b->SetInteractable(profile->currentChapter >= chapterDisplayNum);
}

void UIBattlePrepareForm::ShowChapter() {
    UpdateCurrentChapterText();
    auto* waves = FindData<Data::DataWave>();
    if (auto chapter = waves ? waves->GetChapterData(chapterDisplayNum) : nullptr)
        FormLookup::ShowSprite(ChapterBg.get(),
                               SpriteLoadManage::Sprite("MainForm", "ui_chapter_" + chapter->MapId()));
    // Each arrow is hidden at its end of the range. With 5 open chapters, chapter 1 shows only the
    // next arrow, chapter 5 only the previous one, and chapters 2 to 4 show both.
    if (plat::Button* b = LastChapterChooseButton.get()) b->gameObject()->SetActive(chapterDisplayNum > 1);
    if (plat::Button* b = NextChapterChooseButton.get())
        b->gameObject()->SetActive(chapterDisplayNum < MaxChapterShown());
}

void UIBattlePrepareForm::ShowHeroPreview() {
    plat::SkeletonGraphic* spine = HeroSpine.get();
    Data::UserData* profile = Profile();
    auto* characters = FindData<Data::DataCharacter>();
    if (!spine || !profile || !characters) return;
    auto hero = characters->GetCharacterData(profile->currentUnitId);
    if (!hero) {
        plat::Log::Error("UIBattlePrepareForm: hero {} has no row.", profile->currentUnitId);
        return;
    }
    auto data = SpineLoadManage::Spine(hero->SkeletonDataAsset());
    // When the manager has no skeleton for this hero, it is loaded by its asset path. If that
    // fails too, the preview stays as it was.
    if (!data) data = plat::SkeletonData::Load(AssetUtility::GetSkeletonDataAsset(hero->SkeletonDataAsset()));
    if (!data) {
        plat::Log::Error("UIBattlePrepareForm: skeleton '{}' is not loaded.", hero->SkeletonDataAsset());
        return;
    }
    spine->SetSkeletonData(data);
    // Passing true forces a rebuild from the data just set, even if the graphic was already
    // initialized. The animation has to be set afterwards, on the new state.
    spine->Initialize(true);
    // A negative x scale mirrors the skeleton, so every hero except id 2 is mirrored. The size is
    // 0.6 for all.
    const float x = profile->currentUnitId == 2 ? 0.6f : -0.6f;
    spine->transform()->SetLocalScale({x, 0.6f, 0.6f});
    spine->state().SetAnimation(0, "idle", true);
}

// Runs on opening and after every chapter change, so it has to clear what the previous chapter
// left in the chest widgets before filling them again.
void UIBattlePrepareForm::SetUpChests() {
    if (chapterDisplayNum < FirstChestChapter) {
        FormLookup::SetActive(ChapterChest, false);
        return;
    }
    Data::UserData* profile = Profile();
    auto* waves = FindData<Data::DataWave>();
    if (!profile || !waves) return;
    profile->functionUnlockDic.Set(FunctionUnlockType::ChapterChest, {true, true});
    FormLookup::SetActive(ChapterChest, true);
    auto rows = waves->GetChapterChestDataByChapterId(chapterDisplayNum);
    std::vector<ChestReward> rewards;
    for (auto& row : rows) {
        if (!row) continue;
        std::optional<ChestReward> r = ParseChestReward(row->Reward());
        if (!r) continue;
        // One entry per kind, in table order.
        bool seen = false;
        // A repeated kind keeps its first position but takes the later amount: Coin 100, Gem 5,
        // Coin 200 become Coin 200, Gem 5.
        for (ChestReward& known : rewards)
            if (known.type == r->type) seen = true, known.amount = r->amount;
        if (!seen) rewards.push_back(*r);
    }
    for (std::size_t i = 0; i < m_chests.size(); ++i) {
        Chest& chest = m_chests[i];
        if (plat::Toggle* t = chest.toggle.get()) {
            // A chapter change comes here without a close in between, so the old listener has to
            // go first; otherwise one tap would run OnChestToggle twice.
            if (chest.listener >= 0) t->onValueChanged.RemoveListener(chest.listener);
            chest.listener = -1;
            // Switched off without notification, so the reset does not count as a tap.
            t->SetIsOnWithoutNotify(false);
        }
        FormLookup::SetActive(chest.rewards, false);
        chest.wave = i < rows.size() && rows[i] ? rows[i]->WaveId() : 0;
        chest.key = ChestKey(chapterDisplayNum, chest.wave);
        // Only a key that is not there yet is added, as unclaimed. An existing entry is left
        // alone, since it may already be marked as claimed.
        if (!profile->chapterChestDic.ContainsKey(chest.key)) {
            plat::Log::Info("chapterChestDicStr: {}", chest.key);
            profile->chapterChestDic.Set(chest.key, false);
        }
        UIText::Set(chest.waveText.get(), chest.key);
        // The index counts reward kinds here, not table rows, because the list above was merged by
        // kind.
        chest.reward = ChestAt(rewards, i);
        if (const char* icon = UIChapterChestResultForm::IconOf(chest.reward.type))
            if (plat::Image* image = chest.rewardIcon.get())
                image->SetSprite(SpriteLoadManage::Sprite("Shop", icon));
        RefreshChestIcon(chest);
        // The listener captures the index, and OnChestToggle looks the chest up and checks the
        // range when it runs.
        if (plat::Toggle* t = chest.toggle.get())
            chest.listener = t->onValueChanged.AddListener([this, i](bool isOn) { OnChestToggle(i, isOn); });
    }
}

void UIBattlePrepareForm::RefreshChestIcon(Chest& chest) {
    Data::UserData* profile = Profile();
    // A missing profile or key counts as unclaimed.
    const bool* claimed = profile ? profile->chapterChestDic.Find(chest.key) : nullptr;
    plat::Image* icon = chest.icon.get();
    if (!icon) return;
    const plat::Sprite* sprite = SpriteLoadManage::Sprite(
        "MainForm", claimed && *claimed ? "ui_shouye_jiangli_guanzi_2" : "ui_shouye_jiangli_guanzi_1");
    FormLookup::ShowSprite(icon, sprite);
    // The image takes the size of the new sprite, so the two icons need not have the same
    // dimensions. Without a sprite the size is left alone.
    if (sprite) icon->SetNativeSize();
}

// Switching off only hides the reward panel. Switching on has three outcomes: a claimed chest
// shows its complete mark, a claimable one opens the reward screen, and any other shows what it
// will give.
void UIBattlePrepareForm::OnChestToggle(std::size_t index, bool isOn) {
    if (index >= m_chests.size()) return;
    Chest& chest = m_chests[index];
    FormLookup::SetActive(chest.rewards, isOn);
    if (!isOn) return;
    Data::UserData* profile = Profile();
    if (!profile) return;
    const bool* claimed = profile->chapterChestDic.Find(chest.key);
    if (claimed && *claimed) {
        FormLookup::SetActive(chest.completeIcon, true);
        if (plat::Image* i = chest.rewardIcon.get()) i->gameObject()->SetActive(false);
        if (plat::Text* t = chest.rewardNum.get()) t->gameObject()->SetActive(false);
        return;
    }
    // The saved maxChapter is used here, not the capped one on show. With 20 chapters and a saved
    // 21, chapter 20 lies below it, so all its chests can be claimed.
    if (CanClaim(chapterDisplayNum, profile->maxChapter, profile->currentChapterMaxWave, chest.wave)) {
        FormLookup::SetActive(chest.rewards, false);
        // A second tap while the reward screen is granting does nothing.
        if (!m_grantingKey.empty()) return;
        plat::UIModule* ui = GameEntry::UI();
        auto* param = UIChapterChestResultParam::Create(chest.reward.type, chest.reward.amount);
        // Copied, because the chest may be filled for another chapter before the reward screen
        // answers.
        const std::string key = chest.key;
        const int serial = m_openSerial;
        // Marked claimed only once granted: a refused screen keeps the chest for a later tap.
        param->Granted = [this, key, serial] {
            // The claim is recorded whatever the form is showing by now. Only the steps after the
            // serial check belong to the opening that asked.
            if (Data::UserData* p = Profile()) p->chapterChestDic.Set(key, true);
            plat::Log::Info("unlock the {} reward!", key);
            if (serial != m_openSerial) return;
            m_grantingKey.clear();
            // Searched by key rather than by index: if another chapter is on show by now, no chest
            // matches and no icon changes.
            for (Chest& c : m_chests)
                if (c.key == key) RefreshChestIcon(c);
        };
        // Set before the screen is opened, so a grant that comes during the open call can still
        // clear it. Set afterwards, it would stay and block later claims.
        m_grantingKey = key;
        if (!UIExtension::OpenUIFormOrRelease(ui, EnumUIForm::UIChapterChestResultForm, param)) {
            plat::Log::Error("The chest {} could not be opened; it stays unclaimed.", key);
            // Without this a refused screen would leave the key set and later taps would be
            // ignored.
            m_grantingKey.clear();
        }
        return;
    }
    FormLookup::SetActive(chest.completeIcon, false);
    // The same widgets serve every chapter, and a claimed chest hides its reward icon and number,
    // so both are switched on again here.
    if (plat::Image* i = chest.rewardIcon.get()) i->gameObject()->SetActive(true);
    if (plat::Text* t = chest.rewardNum.get()) {
        t->gameObject()->SetActive(true);
        t->SetText(plat::NetFormat("{0}", chest.reward.amount));
    }
}

// The tap sound plays even when the move is refused. A step outside 1 to the highest open chapter
// leaves everything as it is.
void UIBattlePrepareForm::ChangeChapter(int step) {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    const int next = chapterDisplayNum + step;
    if (next < 1 || next > MaxChapterShown()) return;
    chapterDisplayNum = next;
    ShowChapter();
    SetUpChests();
}

void UIBattlePrepareForm::OnLastChapterClick() {
    ChangeChapter(-1);
}

void UIBattlePrepareForm::OnNextChapterClick() {
    ChangeChapter(1);
}

void UIBattlePrepareForm::UnlockFunctionsAtFirstFight() {
    Data::DataPlayer* player = Player();
    if (!player || !player->userData) return;
    Data::UserData& profile = *player->userData;
    auto [upgradeUnlocked, upgradeShown] = player->CheckFunctionUnlockedAndShow(FunctionUnlockType::Upgrade);
    if (upgradeUnlocked && upgradeShown) player->SetFunctionUnlockFormShow(FunctionUnlockType::Shop);
    // The gear and hero gifts belong to a highest chapter of exactly 5. Each is skipped when its
    // function already counts as unlocked, and otherwise handed out together with setting its
    // unlock entry.
    if (profile.maxChapter != 5) return;
    if (!std::get<0>(player->CheckFunctionUnlockedAndShow(FunctionUnlockType::Gear))) {
        profile.functionUnlockDic.Set(FunctionUnlockType::Gear, {true, false});
        player->AddEquipment(std::make_shared<Data::Equipment>(101, 1, 1, Data::EquipQuality::White, false));
    }
    if (!std::get<0>(player->CheckFunctionUnlockedAndShow(FunctionUnlockType::Hero))) {
        player->AddHeroCard(1, 50, "UnlockHeroReward");
        player->AddHeroToken(40, "NewFunctionUnlock", "UnlockHeroReward", true);
        profile.functionUnlockDic.Set(FunctionUnlockType::Hero, {true, false});
    }
}

void UIBattlePrepareForm::OnFightBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    Data::DataPlayer* player = Player();
    if (player && player->CheckGuideShouldBeShow(Data::GuideStep::Battle)) {
        // Marks this guide step as done before the finger is hidden.
        player->userData->GuideInfo.Set(Data::GuideStep::Battle, true);
        Fire(HideGuidePrintFingerEventArgs::Create());
    }
    // Runs before the battle is started, so the gifts are already in the profile by then.
    UnlockFunctionsAtFirstFight();
    const int chapter = chapterDisplayNum;
    BattleEntry::Start(chapter, 1, true, [] {
        // The player is looked up when the callback runs, not captured here, so it does not rely
        // on a pointer from the time of the tap.
        Data::DataPlayer* p = Player();
        if (p && p->userData) BattleEntry::ResetBattleProfile(*p->userData);
    });
    Close();
}

void UIBattlePrepareForm::OnMainFormToggles(void*, plat::GameEventArgs& e) {
    auto* ne = dynamic_cast<MainFormTogglesEventArgs*>(&e);
    // A toggle event for the battle page itself keeps the form open.
    if (ne && ne->ToggleType != MainFormToggleType::Battle) Close();
}

}  // namespace Varnel
