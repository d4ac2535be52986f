/*
 * Stops game time and fills the screen from the player's profile: picked cards in two rows of
 * cells, and eight stats with their start and present values. OnInit looks the widgets up once,
 * each OnOpen hides and refills them, and OnClose removes the listeners that opening added. The
 * stat pairs used for the comparison are kept in the profile, so one pause builds on what the
 * pause before it stored. The wave and chapter from the open parameter feed the card descriptions
 * and the leave dialog.
 */
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Event/BattleStateChangedEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/CardDescText.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseLeaveParam.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIBattlePauseParam.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIBattlePauseForm);

using Data::StatsType;

namespace {

// The stats that UpdateStats walks through. A stat missing from this list would keep whatever text
// its row had.
constexpr StatsType AllStats[] = {StatsType::MaxHealth,       StatsType::Defense,        StatsType::Attack,
                                  StatsType::CriticalChance,  StatsType::CriticalDamage, StatsType::Evasion,
                                  StatsType::DamageReduction, StatsType::LifeStealAmount};

// Does nothing when no main loop is current.
void SetTimeScale(float scale) {
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(scale);
}

Data::DataPlayer* Player() {
    return FindData<Data::DataPlayer>();
}

bool OpenForm(EnumUIForm form, plat::IReference* param) {
    return UIExtension::OpenUIFormOrRelease(GameEntry::UI(), form, param);
}

}  // namespace

// The tolerance is relative: a millionth of the larger magnitude. Around 100 it is about 0.0001,
// so 100 and 100.00005 count as equal while 100 and 100.001 do not. The tiny floor keeps it above
// zero, because with the strict comparison below two zeros would otherwise count as different.
bool UIBattlePauseForm::NearlyEqual(float a, float b) {
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(a - b) < tolerance;
}

// The percentage stats are stored as fractions, so 0.25 reads as "25%". The three whole-number
// stats go through BIorF instead and get no percent sign.
std::string UIBattlePauseForm::StatText(StatsType type, float value) {
    if (type == StatsType::MaxHealth || type == StatsType::Defense || type == StatsType::Attack)
        return IntStringUtility::BIorFToString3WithoutFloat(BIorF(value));
    return plat::NetFormat("{0}", value * 100) + "%";
}

std::string UIBattlePauseForm::CardDescription(const std::string& format, float effectValue, int chapter) {
    if (format.find("DEF") != std::string::npos) plat::Log::Info("currentDefense: {}", effectValue);
    return CardDescText::Format(format, effectValue, chapter);
}

void UIBattlePauseForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    ContinueBtn = b->FindButton("ContinueBtn");
    SettingsBtn = b->FindButton("SettingsBtn");
    LeaveBtn = b->FindButton("LeaveBtn");
    SkillInfo = b->FindTransForm("SkillInfo");
    SkillInfo2 = b->FindTransForm("SkillInfo2");
    SkillsGroup = b->FindTransForm("SkillsGroup");
    plat::Transform* rows[2] = {SkillInfo.get(), SkillInfo2.get()};
    for (int r = 0; r < 2; ++r) {
        if (!rows[r]) continue;
        // Cells are stored in child order, and FillCards later takes the first free one, so the
        // order of the children decides where a card appears.
        for (int i = 0; i < rows[r]->childCount(); ++i) {
            plat::GameObject* go = rows[r]->GetChild(i)->gameObject();
            Cell cell;
            cell.go = go;
            cell.toggle = go->GetComponent<plat::Toggle>();
            if (plat::Transform* desc = go->transform()->Find("SkillDesc")) cell.desc = desc->gameObject();
            m_rows[r].push_back(std::move(cell));
        }
    }
    if (plat::Transform* stats = b->FindTransForm("SkillStats")) {
        for (int i = 0; i < stats->childCount() && i < 8; ++i) {
            // The child's position is cast straight to the stat type, so the rows must stand in
            // the order of the enum values. Children after the eighth are ignored.
            const StatsType type = static_cast<StatsType>(i);
            plat::Transform* values = stats->GetChild(i)->Find("SkillValues");
            // SkillValues needs at least three children: the start text at 0, the arrow at 1 and
            // the present text at 2.
            plat::Text* start = values && values->childCount() > 2
                                    ? values->GetChild(0)->gameObject()->GetComponent<plat::Text>()
                                    : nullptr;
            plat::Text* present = values && values->childCount() > 2
                                      ? values->GetChild(2)->gameObject()->GetComponent<plat::Text>()
                                      : nullptr;
            // A row without both texts is left out of all three maps, and the remaining rows are
            // still set up.
            if (!start || !present) {
                plat::Log::Warning("UIBattlePauseForm: the texts of stat {} cannot be found.", i);
                continue;
            }
            lastStatsTextMap[type] = start;
            currentStatsTextMap[type] = present;
            m_arrows[type] = values->GetChild(1)->gameObject();
        }
    }
}

void UIBattlePauseForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // A parameter passed here must be a UIBattlePauseParam, since the cast is unchecked. Its
    // values are copied before it goes back to the pool. When none is given, the wave and chapter
    // of the previous opening stay in force.
    if (auto* param = static_cast<UIBattlePauseParam*>(userData)) {
        currentWave = param->CurrentWave;
        currentChapter = param->CurrentChapter;
        plat::ReferencePool::Release(param);
    }
    SetTimeScale(0);
    HideAllDescriptions();
    if (plat::Button* b = ContinueBtn.get())
        b->onClick.AddListener(this, &UIBattlePauseForm::OnContinueBtnClick);
    if (plat::Button* b = SettingsBtn.get())
        b->onClick.AddListener(this, &UIBattlePauseForm::OnSettingsBtnClick);
    if (plat::Button* b = LeaveBtn.get()) b->onClick.AddListener(this, &UIBattlePauseForm::OnLeaveBtnClick);
    // Arrows and present texts start hidden because UpdateStats only ever switches them on.
    // Without this a stat that changed in an earlier battle would still show its old present
    // value.
    for (auto& [type, arrow] : m_arrows) {
        FormLookup::SetActive(arrow, false);
        if (plat::Text* t = currentStatsTextMap[type].get()) t->gameObject()->SetActive(false);
    }
    // Needs currentChapter from the parameter above, as the card descriptions are written with it.
    // It also has to come before the layout rebuild, which depends on which cells are active.
    FillCards();
    UpdateStats();
    Subscribe(BattleStateChangedEventArgs::EventId,
              plat::EventHandler::Of(this, &UIBattlePauseForm::OnBattleStateChanged));
    // Cells have just been switched on and off, so the layouts are rebuilt now instead of at the
    // next layout pass. The two rows come before the group.
    for (plat::Transform* t : {SkillInfo.get(), SkillInfo2.get(), SkillsGroup.get()})
        if (auto* rt = dynamic_cast<plat::RectTransform*>(t))
            plat::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    InitLocalization();
}

// Rewrites words only and leaves the stat values, stars and icons alone, so it can run again while
// the form is open.
void UIBattlePauseForm::InitLocalization() {
    UIBehavior* b = FormLookup::Behavior(gameObject());
    const std::pair<const char*, WordIDs> texts[] = {
        {"PauseTitleText", WordIDs::UIBattlePauseForm_PauseTitle_PauseTitle},
        {"SkillTitleText", WordIDs::UIBattlePauseForm_SkillTitle_SkillTitle},
        {"StatsTitleText", WordIDs::UIBattlePauseForm_StatsTitle_StatsTitle},
        {"HpName", WordIDs::UIBattlePauseForm_UISkillStatsCell_Hp_SkillName},
        {"DefName", WordIDs::UIBattlePauseForm_UISkillStatsCell_Def_SkillName},
        {"AtkName", WordIDs::UIBattlePauseForm_UISkillStatsCell_Atk_SkillName},
        {"CritChanceName", WordIDs::UIBattlePauseForm_UISkillStatsCell_CriChance_SkillName},
        {"CritDamageName", WordIDs::UIBattlePauseForm_UISkillStatsCell_CriDamage_SkillName},
        {"EvasionName", WordIDs::UIBattlePauseForm_UISkillStatsCell_Evasion_SkillName},
        {"DamageReductionName", WordIDs::UIBattlePauseForm_UISkillStatsCell_DamageRedu_SkillName},
        {"LifeStealName", WordIDs::UIBattlePauseForm_UISkillStatsCell_LifeSteal_SkillName},
        {"LeaveText", WordIDs::UIBattlePauseForm_LeaveBtn_LeaveText},
        {"ContinueText", WordIDs::UIBattlePauseForm_ContinueBtn_ContinueText},
    };
    for (auto& [name, word] : texts) UIText::SetWord(b->FindTextMeshProUGUI(name), word);
    // Hidden cells are skipped because their cardId may be 0 or left over from an earlier opening.
    for (const auto& row : m_rows)
        for (const Cell& cell : row)
            if (cell.go.get() && cell.go->activeSelf()) WriteCardTexts(cell);
}

void UIBattlePauseForm::OnClose(bool isShutdown, void* userData) {
    if (plat::Button* b = ContinueBtn.get())
        b->onClick.RemoveListener(this, &UIBattlePauseForm::OnContinueBtnClick);
    if (plat::Button* b = SettingsBtn.get())
        b->onClick.RemoveListener(this, &UIBattlePauseForm::OnSettingsBtnClick);
    if (plat::Button* b = LeaveBtn.get())
        b->onClick.RemoveListener(this, &UIBattlePauseForm::OnLeaveBtnClick);
    for (auto& row : m_rows)
        for (Cell& cell : row) {
            // A listener id below 0 means that no card was bound to the cell in this opening.
            // Resetting the id afterwards keeps a later close from removing the same listener
            // twice.
            if (plat::Toggle* t = cell.toggle.get(); t && cell.listener >= 0)
                t->onValueChanged.RemoveListener(cell.listener);
            cell.listener = -1;
        }
    UGuiFormEx::OnClose(isShutdown, userData);
}

// The toggles are switched off together with the descriptions, so that the next tap on a card
// turns its toggle on again. The change is made without notification because the descriptions are
// already hidden directly.
void UIBattlePauseForm::HideAllDescriptions() {
    for (auto& row : m_rows)
        for (Cell& cell : row) {
            FormLookup::SetActive(cell.desc, false);
            if (plat::Toggle* t = cell.toggle.get()) t->SetIsOnWithoutNotify(false);
        }
}

void UIBattlePauseForm::OnPointerClick(plat::PointerEventData&) {
    HideAllDescriptions();
}

// Puts the cards into the cells in key order. With 7 cards, indexes 0 to 4 go to the first row and
// 5 and 6 to the second; with 5 or fewer the second row stays empty.
void UIBattlePauseForm::FillCards() {
    // Every cell has to be hidden first, because an inactive cell is what the search below takes
    // as free.
    for (auto& row : m_rows)
        for (Cell& cell : row) FormLookup::SetActive(cell.go, false);
    Data::DataPlayer* player = Player();
    if (!player || !player->userData) return;
    const std::vector<int> cards = player->userData->cardLevelDic.Keys();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const int rowIndex = cards.size() <= SkillInfoCellCount || i < SkillInfoCellCount ? 0 : 1;
        plat::Log::Info("cardId: {}", cards[i]);
        auto& row = m_rows[rowIndex];
        // Switching the found cell on right after the search is what marks it as taken for the
        // next card. When the row has no free cell left, the card is not shown.
        auto cell = std::find_if(row.begin(), row.end(),
                                 [](const Cell& c) { return c.go.get() && !c.go->activeSelf(); });
        if (cell == row.end()) continue;
        cell->go->SetActive(true);
        FillCell(*cell, cards[i]);
        if (plat::Toggle* t = cell->toggle.get()) {
            plat::GameObject* desc = cell->desc.get();
            const bool logged = rowIndex == 0;
            // The description pointer is captured by value, so the listener does not depend on the
            // address of the cell. The id is kept in the cell for OnClose. Only the first row logs
            // its toggles.
            cell->listener = t->onValueChanged.AddListener([desc, logged](bool isOn) {
                if (logged) plat::Log::Info("isOn: {}", isOn);
                if (desc) desc->SetActive(isOn);
            });
        }
    }
}

// Shared by the first fill and by InitLocalization. The cell's object must be alive, which both
// callers check beforehand. A card id without data leaves the texts as they were.
void UIBattlePauseForm::WriteCardTexts(const Cell& cell) {
    auto* cards = FindData<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cell.cardId) : nullptr;
    if (!card) return;
    plat::Transform* t = cell.go->transform();
    if (plat::Transform* name = t->Find("SkillDesc/SkillName/SkillNameText"))
        UIText::Set(name->gameObject()->GetComponent<plat::Text>(), card->CardName());
    if (plat::Transform* bounds = t->Find("SkillDesc/SkillBounds/SkillBoundsText"))
        UIText::Set(bounds->gameObject()->GetComponent<plat::Text>(),
                    CardDescription(card->Description(), card->EffectValue(), currentChapter));
}

void UIBattlePauseForm::FillCell(Cell& cell, int cardId) {
    auto* cards = FindData<Data::DataCard>();
    auto card = cards ? cards->GetCardData(cardId) : nullptr;
    plat::Transform* t = cell.go->transform();
    // Stored before the check for missing data, so InitLocalization looks the same card up again
    // later.
    cell.cardId = cardId;
    if (!card) return;
    if (plat::Transform* icon = t->Find("Bg/Icon"))
        FormLookup::ShowSprite(icon->gameObject()->GetComponent<plat::Image>(),
                               SpriteLoadManage::Sprite("Icons", card->Icon()));
    // The frame is replaced only when a sprite for the card's quality is found; otherwise the
    // image keeps the one it has.
    if (plat::Transform* bg = t->Find("Bg"))
        if (auto* image = bg->gameObject()->GetComponent<plat::Image>())
            if (const plat::Sprite* frame =
                    SpriteLoadManage::Sprite("Hero", plat::NetFormat(CardQualityBgPath, card->Quality())))
                image->SetSprite(frame);
    WriteCardTexts(cell);
    plat::Transform* stars = t->Find("UIPauseStarsCell");
    if (!stars) return;
    // The cards pointer is not null here, since the card was found through it. For a level of 3
    // and a maximum of 5, stars 0 to 4 are shown, 0 to 2 with the first sprite and 3 and 4 with
    // the second. Children from index 5 on are hidden.
    auto [level, maximum] = cards->GetCardLevel(cardId);
    for (int i = 0; i < stars->childCount(); ++i) {
        plat::GameObject* star = stars->GetChild(i)->gameObject();
        auto* image = star->GetComponent<plat::Image>();
        star->SetActive(i < maximum);
        if (image)
            image->SetSprite(
                SpriteLoadManage::Sprite("BattleForm", i < level ? "ui_zanting_1" : "ui_zanting_2"));
    }
}

void UIBattlePauseForm::WritePresent(StatsType type, const std::string& text) {
    FormLookup::SetActive(m_arrows[type], true);
    if (plat::Text* t = currentStatsTextMap[type].get()) {
        t->gameObject()->SetActive(true);
        t->SetText(text);
    }
}

// Each stat has a stored pair: its value at the start and the value last seen. Say attack is 100
// at the first pause: {100, 100} is stored and only the start text is set. At 120 the pair becomes
// {100, 120} and "120" appears. A later pause at 120 matches the seen value but not the start, so
// "120" appears again. Back at 100, the pair becomes {100, 100} and "100" is shown for that one
// pause.
void UIBattlePauseForm::UpdateStats() {
    Data::DataPlayer* player = Player();
    if (!player || !player->userData) return;
    auto values = player->GetPlayerStartBuffValue();
    if (!values) return;
    auto& stored = player->userData->heroStatsDic;
    for (StatsType type : AllStats) {
        const float* nowPtr = values->Find(type);
        // A stat without a current value is skipped, and its stored pair stays untouched.
        if (!nowPtr) continue;
        const float now = *nowPtr;
        plat::Text* startText = lastStatsTextMap.count(type) ? lastStatsTextMap[type].get() : nullptr;
        auto* entry = stored.Find(type);
        if (!entry) {
            // The first sighting of a stat fixes its start value. The later update below changes
            // only the second half of the pair.
            stored.Set(type, {now, now});
            if (startText) startText->SetText(StatText(type, now));
            plat::Console::Log("start: {} end: {}", now, now);
            continue;
        }
        // Copied out of the entry, because Set below replaces the stored pair while both values
        // are still needed.
        auto [start, seen] = *entry;
        if (startText) startText->SetText(StatText(type, start));
        if (NearlyEqual(now, seen)) {
            plat::Console::Log("equal");
            // Unchanged since the last pause, but still different from the start, so the present
            // value has to be shown again after OnOpen hid it.
            if (!NearlyEqual(seen, start)) WritePresent(type, StatText(type, seen));
        } else {
            plat::Console::Log("not equal");
            stored.Set(type, {start, now});
            WritePresent(type, StatText(type, now));
        }
    }
}

// Reads the widget rather than the profile, so it answers what is really on screen. A stat without
// a text gives an empty string.
std::string UIBattlePauseForm::StartText(StatsType type) const {
    auto it = lastStatsTextMap.find(type);
    return it != lastStatsTextMap.end() && it->second.get() ? it->second->text() : std::string();
}

std::string UIBattlePauseForm::PresentText(StatsType type) const {
    auto it = currentStatsTextMap.find(type);
    if (it == currentStatsTextMap.end() || !it->second.get() || !it->second->gameObject()->activeSelf())
        return {};
    return it->second->text();
}

int UIBattlePauseForm::ShownCardCount(int row) const {
    // A row other than 0 or 1 counts as having no cards, which also keeps the array access in
    // range.
    if (row < 0 || row > 1) return 0;
    return static_cast<int>(std::count_if(m_rows[row].begin(), m_rows[row].end(),
                                          [](const Cell& c) { return c.go.get() && c.go->activeSelf(); }));
}

void UIBattlePauseForm::OnContinueBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    // Undoes the stop made in OnOpen before the form closes.
    SetTimeScale(1);
    Close();
}

// Neither this handler nor the leave one closes the form or changes the time scale, so this form
// stays open under the one it opens.
void UIBattlePauseForm::OnSettingsBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    OpenForm(EnumUIForm::UISettingForm, nullptr);
}

void UIBattlePauseForm::OnLeaveBtnClick() {
    PlayUISound(static_cast<int>(EnumSound::Sound_UI_Tap));
    OpenForm(EnumUIForm::UIBattlePauseLeaveForm,
             UIBattlePauseLeaveParam::Create(currentWave, currentChapter));
}

// Closes on any battle state change, whichever state comes next.
void UIBattlePauseForm::OnBattleStateChanged(void*, plat::GameEventArgs& e) {
    if (dynamic_cast<BattleStateChangedEventArgs*>(&e)) Close();
}

}  // namespace Varnel
