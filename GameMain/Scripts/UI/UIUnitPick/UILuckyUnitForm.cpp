/*
 * Runs a roulette over a set of units while the game is paused. Opening copies the units, fills
 * the cells, pauses the game and starts a tween that moves the selection from cell to cell towards
 * a result drawn beforehand. Finish follows either when the tween ends or when the player taps
 * continue to skip it; it blinks the result and turns the same button into a close button. The
 * pause lasts until OnClose, so all tweens here run on unscaled time.
 */
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitForm.h"

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Data/Unit/UnitData.h"
#include "GameMain/Scripts/Event/ChooseUnitCellEventArgs.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattle/BattleScreenKit.h"
#include "GameMain/Scripts/UI/UIUnitPick/UILuckyUnitCell.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"

namespace Varnel::Data {

PLAT_REGISTER_COMPONENT(UILuckyUnitForm);

void UILuckyUnitForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    turntable = b->FindTransForm("turntable");
    continueBtn = b->FindButton("continueBtn");
    endText = b->FindTextMeshProUGUI("endText");
    // Kept because Finish overwrites this label with the OK text; each opening puts it back.
    if (plat::Text* t = endText.get()) m_stopLabel = t->text();
    uILuckyUnitCells.clear();
}

void UILuckyUnitForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    if (auto* map = static_cast<UnitMap*>(userData)) {
        unitDatas = *map;
        for (const auto& [id, unit] : unitDatas)
            if (unit) plat::Console::Log("{}", unit->Name());
    } else {
        unitDatas.clear();
        plat::Console::LogError("数据为空！！！");
    }
    // The order matters: the cells must be filled and counted before Spin draws a result from that
    // count.
    FillCells();
    m_cellsCount = static_cast<int>(uILuckyUnitCells.size());
    if (plat::Button* b = continueBtn.get())
        b->onClick.AddListener(this, &UILuckyUnitForm::OnContinueBtnClick);
    Subscribe(ChooseUnitCellEventArgs::EventId,
              plat::EventHandler::Of(this, &UILuckyUnitForm::OnChooseUnitCell));
    if (plat::Text* t = endText.get()) t->SetText(m_stopLabel);
    Spin();
    UIBehavior* b = FormLookup::Behavior(gameObject());
    for (const char* name : {"endText", "text"})
        if (plat::Text* t = b->FindTextMeshProUGUI(name)) BattleScreenKit::SetText(t, t->text());
}

void UILuckyUnitForm::OnClose(bool isShutdown, void* userData) {
    // The form can close during or after the spin, so both possible listeners are removed.
    if (plat::Button* b = continueBtn.get()) {
        b->onClick.RemoveListener(this, &UILuckyUnitForm::OnContinueBtnClick);
        b->onClick.RemoveListener(this, &UILuckyUnitForm::OnContinueAfterSpinClick);
    }
    // The spin stopped the game; left at 0 every battle and animation behind would stand still.
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(1);
    UnSubscribe(ChooseUnitCellEventArgs::EventId,
                plat::EventHandler::Of(this, &UILuckyUnitForm::OnChooseUnitCell));
    // Ends the spin and the blink sequences, whose callbacks use this form and its cells.
    plat::Tween::KillOwner(this);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UILuckyUnitForm::FillCells() {
    uILuckyUnitCells.clear();
    plat::Transform* table = turntable.get();
    if (!table || unitDatas.empty()) return;
    std::vector<std::shared_ptr<const UnitData>> units;
    for (const auto& [id, unit] : unitDatas) units.push_back(unit);
    for (int i = 0; i < table->childCount(); ++i) {
        auto* cell = table->GetChild(i)->gameObject()->GetComponent<UILuckyUnitCell>();
        if (!cell) continue;
        // Units repeat around the table when there are more cells than units: with four units,
        // cell 5 shows units[1].
        cell->ConfigureCell(units[static_cast<std::size_t>(i) % units.size()]);
        uILuckyUnitCells.push_back(cell);
    }
    // Three units can make the last cell equal to the first, its neighbour on the wheel. With ten
    // cells, cell 9 would get units[9 % 3] = units[0], just like cell 0; units[1] differs from
    // both cell 0 and cell 8, which has units[2].
    if (units.size() == 3 && !uILuckyUnitCells.empty()) uILuckyUnitCells.back()->ConfigureCell(units[1]);
}

void UILuckyUnitForm::SetSelIndex(int index) {
    // The tween may report the same index many times in a row; without this check each report
    // would restart the glow.
    if (index == m_selIndex) return;
    m_selIndex = index;
    if (index >= 0 && index < m_cellsCount)
        uILuckyUnitCells[static_cast<std::size_t>(index)]->selON(onTime, offTime);
}

void UILuckyUnitForm::Spin() {
    if (plat::MainLoop* loop = plat::MainLoop::Current()) loop->SetTimeScale(0);
    m_selIndex = 0;
    if (m_cellsCount <= 0) return;
    // The result is fixed before the wheel moves, so skipping the spin doesn't change it.
    m_resultIndex = plat::Random::Global().Range(0, m_cellsCount);
    // The tween counts on past the last cell, and the modulo in its setter wraps the value. With
    // ten cells, one lap and result 3 it runs from 0 to 13, and 13 % 10 lands on cell 3.
    const int end = m_resultIndex + m_cellsCount * laps;
    tween = plat::Tween::To<int>([this] { return m_selIndex; },
                                 [this](int v) { SetSelIndex(v % m_cellsCount); }, end, animTime);
    tween->SetEase(plat::Ease::InOutQuad)->SetUpdate(true)->SetId(RotateTweenId)->SetOwner(this);
    tween->OnComplete([this] { Finish(); });
}

void UILuckyUnitForm::OnContinueBtnClick() {
    if (plat::Button* b = continueBtn.get())
        b->onClick.RemoveListener(this, &UILuckyUnitForm::OnContinueBtnClick);
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    // The tween must stop before Finish, or it would go on moving the selection under the blinking
    // result.
    plat::Tween::Kill(RotateTweenId);
    Finish();
}

void UILuckyUnitForm::OnContinueAfterSpinClick() {
    BattleScreenKit::PlaySound(EnumSound::Sound_UI_Tap);
    Close();
}

// The result and its neighbour blink three times; the continue button now closes the turntable.
void UILuckyUnitForm::Finish() {
    // Removing the close listener before adding it keeps it attached once, even if Finish runs
    // again.
    if (plat::Button* b = continueBtn.get()) {
        b->onClick.RemoveListener(this, &UILuckyUnitForm::OnContinueBtnClick);
        b->onClick.RemoveListener(this, &UILuckyUnitForm::OnContinueAfterSpinClick);
        b->onClick.AddListener(this, &UILuckyUnitForm::OnContinueAfterSpinClick);
    }
    if (plat::Text* t = endText.get()) BattleScreenKit::SetText(t, Data::DataText::Dictionary("Common.OK"));
    if (m_cellsCount <= 0) return;
    // The neighbour wraps around: with ten cells, result 9 blinks together with cell 0.
    for (int index : {m_resultIndex, (m_resultIndex + 1) % m_cellsCount}) {
        UILuckyUnitCell* cell = uILuckyUnitCells[static_cast<std::size_t>(index)];
        plat::SequenceHandle seq = plat::Tween::Sequence();
        seq->SetUpdate(true)->SetOwner(this);
        // Waits for the last glow of the spin to rise and fade, 0.5 + 0.2 = 0.7 seconds by
        // default.
        seq->AppendInterval(onTime + offTime);
        for (int blink = 0; blink < 3; ++blink) {
            seq->AppendCallback([cell] { cell->selON(0.2f, 0.2f); });
            // Matches the 0.2 up and 0.2 down of one blink, so the next one doesn't cut it short.
            seq->AppendInterval(0.4f);
        }
    }
}

void UILuckyUnitForm::OnChooseUnitCell(void*, plat::GameEventArgs& e) {
    if (!dynamic_cast<ChooseUnitCellEventArgs*>(&e)) {
        plat::Console::LogError("错误的参数!!!");
        return;
    }
    Close();
}

}  // namespace Varnel::Data
