/*
 * Lists one hero's cards, grouped by type, using a fixed set of cells from a pool. OnOpen takes
 * the hero id, returns leftover cells, collects the distinct cards, then takes, fills and moves
 * one cell per card into the area of its type. An inactive child of the pool is a free cell, so
 * activation, parenting and m_taken have to change together. FillCell wraps the description and
 * shifts the popup background by the number of lines. The close button leads back to the heroes
 * form and empties the areas.
 */
#include "GameMain/Scripts/UI/UIHeroesAbilitiesForm.h"

#include <cmath>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Card/DataCard.h"
#include "GameMain/Scripts/Data/Character/DataCharacter.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/CardDescText.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIHeroesSkill/HeroScreenKit.h"
#include "GameMain/Scripts/UI/UIOpenParam/UIHeroesAbilitiesParam.h"
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "framework-additions/data/DataComponent.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/framework/ui/UIModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIHeroesAbilitiesForm);

using Kit = UpgradeScreenKit;
using Hero = HeroScreenKit;

namespace {
// Matches the exact, case-sensitive name and writes type only on success. OnOpen leaves out a card
// whose name is not in the table.
bool CardTypeByName(const std::string& name, Data::CardType& type) {
    static const std::pair<const char*, Data::CardType> kNames[] = {{"Common", Data::CardType::Common},
                                                                    {"Ball", Data::CardType::Ball},
                                                                    {"Advance", Data::CardType::Advance},
                                                                    {"Unique", Data::CardType::Unique},
                                                                    {"Ultimate", Data::CardType::Ultimate}};
    for (const auto& [n, t] : kNames) {
        if (name == n) {
            type = t;
            return true;
        }
    }
    return false;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

// Text lengths count 16-bit units, as the layout's line limit does.
int Utf16Length(const std::string& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Bytes of the form 10xxxxxx continue a UTF-8 character whose first byte was already
        // counted.
        if ((c & 0xC0) == 0x80) continue;
        // A lead byte from 0xF0 up starts a four-byte character, which takes two units in UTF-16.
        // A two-byte accented letter thus counts 1 and a four-byte emoji 2.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}
}  // namespace

// Breaks text at spaces and adds one to lineCount per break, so the caller must start it at 1.
// With a limit of 10, "fire ball hits" runs 5, then 10, and the third word would make 15: the
// result is "fire ball" and "hits" on two lines, with lineCount at 2.
std::string UIHeroesAbilitiesForm::Wrap(const std::string& text, int& lineCount, int limit) {
    // A text that fits as a whole skips the loop, where each word also pays for the space after
    // it.
    if (Utf16Length(text) <= limit) return text;
    std::string result;
    int running = 0;
    std::size_t start = 0;
    // The bound includes the size itself: after a trailing space one empty word is read, then
    // start passes the end and the loop stops. The extra space goes in the final trim.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const int length = Utf16Length(word);
        if (running + length + 1 > limit) {
            result = TrimEnd(result);
            result += '\n';
            ++lineCount;
            running = 0;
        }
        result += word;
        result += ' ';
        running += length + 1;
        start = end + 1;
    }
    return TrimEnd(result);
}

std::string UIHeroesAbilitiesForm::CardDescription(std::string desc, float effectValue, int currentChapter) {
    return CardDescText::Format(std::move(desc), effectValue, currentChapter);
}

// Takes the line count from Wrap and gives the amount FillCell adds to the background's local y: a
// three-line text adds 20, while counts outside 1 to 3 add 5.
float UIHeroesAbilitiesForm::BgOffset(int lineCount) {
    switch (lineCount) {
        case 1:
            return 0.0f;
        case 2:
            return 5.0f;
        case 3:
            return 20.0f;
        default:
            return 5.0f;
    }
}

void UIHeroesAbilitiesForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    uiBehavior = FormLookup::Behavior(gameObject());
    UIBehavior* b = uiBehavior.get();
    allCardCells = b->FindTransForm("AllCardCells");
    closeBtn = b->FindButton("CloseBtn");
    scrollView = b->FindScrollRect("Scroll View");
    cardCellParentDic[Data::CardType::Common] = b->FindTransForm("CommonArea");
    cardCellParentDic[Data::CardType::Ball] = b->FindTransForm("BallArea");
    cardCellParentDic[Data::CardType::Advance] = b->FindTransForm("AdvanceArea");
    cardCellParentDic[Data::CardType::Unique] = b->FindTransForm("UniqueArea");
    if (::DataComponent* data = GameEntry::Data()) {
        dataCharacter = data->GetData<Data::DataCharacter>();
        dataCard = data->GetData<Data::DataCard>();
        dataPlayer = data->GetData<Data::DataPlayer>();
    }
    Kit::SetWord(b->FindTextMeshProUGUI("TitleText"),
                 WordIDs::UIHeroesAbilitiesForm_AbilitiesTitle_TitleText);
    Kit::SetWord(b->FindTextMeshProUGUI("CommonTitleText"),
                 WordIDs::UIHeroesAbilitiesForm_CommonTitle_CommonTitleText);
    Kit::SetWord(b->FindTextMeshProUGUI("BallTitleText"),
                 WordIDs::UIHeroesAbilitiesForm_BallTitle_BallTitleText);
    Kit::SetWord(b->FindTextMeshProUGUI("AdvanceTitleText"),
                 WordIDs::UIHeroesAbilitiesForm_AdvanceTitle_AdvanceTitleText);
    Kit::SetWord(b->FindTextMeshProUGUI("UniqueTitleText"),
                 WordIDs::UIHeroesAbilitiesForm_UniqueTitle_UniqueTitleText);
    // Records each popup background's resting height while the cells are still in the pool and
    // unshifted. The key is the transform itself, so the entry still fits after the cell moves to
    // an area.
    if (plat::Transform* pool = allCardCells.get()) {
        for (int i = 0; i < pool->childCount(); ++i) {
            plat::Transform* bg = pool->GetChild(i)->Find("DescPopup/Bg");
            if (bg) m_popupBgY[bg] = bg->localPosition().y;
        }
    }
}

void UIHeroesAbilitiesForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    // The pointer must be null or refer to an IReference, since the static cast cannot check it. A
    // reference of another kind is ignored and the previous hero id stays.
    if (auto* param = dynamic_cast<UIHeroesAbilitiesParam*>(static_cast<plat::IReference*>(userData))) {
        currentDisplayHeroId = param->HeroId;
        // The id is copied out first, because the released parameter goes back to the pool.
        plat::ReferencePool::Release(param);
    }
    // A reused instance may still hold cells of an opening that was not closed by its button.
    ReturnCells();
    cardTypeDic.clear();
    if (dataCharacter && dataCard) {
        for (int id : dataCharacter->GetCharacterCards(currentDisplayHeroId)) {
            auto card = dataCard->GetCardData(id);
            Data::CardType type{};
            if (!card || !CardTypeByName(card->Type(), type)) continue;
            // A card listed twice is shown once.
            bool listed = false;
            for (const auto& [known, t] : cardTypeDic) listed = listed || known == id;
            if (!listed) cardTypeDic.emplace_back(id, type);
        }
    }
    for (const auto& [id, type] : cardTypeDic) {
        plat::Transform* cell = TakeCell();
        // The pool does not grow: once it has no free cell, the remaining cards are left out.
        if (!cell) break;
        // Activation is what marks the cell as taken. Left inactive under the pool, it would be
        // handed out again by the next TakeCell.
        cell->gameObject()->SetActive(true);
        // The card can be dereferenced here because the loop above kept only ids whose data was
        // found.
        FillCell(cell, *dataCard->GetCardData(id));
        auto area = cardCellParentDic.find(type);
        // A cell whose type has no area stays under the pool.
        if (area != cardCellParentDic.end() && area->second) cell->SetParent(area->second.get(), false);
    }
    if (auto* b = closeBtn.get()) b->onClick.AddListener(this, &UIHeroesAbilitiesForm::OnCloseBtnClick);
    if (plat::ScrollRect* scroll = scrollView.get()) {
        // The layout is rebuilt first, so that the scroll position is set against the height of
        // the new cells; 1 is the top.
        if (plat::RectTransform* content = scroll->content.get())
            plat::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void UIHeroesAbilitiesForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
    if (auto* b = closeBtn.get()) b->onClick.RemoveListener(this, &UIHeroesAbilitiesForm::OnCloseBtnClick);
}

plat::Transform* UIHeroesAbilitiesForm::Area(Data::CardType type) const {
    auto it = cardCellParentDic.find(type);
    return it == cardCellParentDic.end() ? nullptr : it->second.get();
}

// Returns the first inactive child of the pool, or null when there is none, and notes it in
// m_taken for ReturnCells. The cell comes back still inactive, and the caller has to switch it on.
plat::Transform* UIHeroesAbilitiesForm::TakeCell() {
    plat::Transform* pool = allCardCells.get();
    if (!pool) return nullptr;
    for (int i = 0; i < pool->childCount(); ++i) {
        plat::Transform* cell = pool->GetChild(i);
        if (cell->gameObject()->activeSelf()) continue;
        m_taken.emplace_back(cell);
        if (plat::Toggle* toggle = Hero::ToggleOf(cell)) {
            // The group sits on the pool object, so cells share it whichever area they are moved
            // to.
            toggle->SetGroup(pool->gameObject()->GetComponent<plat::ToggleGroup>());
            toggle->SetIsOnWithoutNotify(false);
            plat::Handle<plat::Transform> handle = cell;
            toggle->onValueChanged.AddListener(
                [handle](bool on) { Hero::SetChildActive(handle.get(), "DescPopup", on); });
        }
        // The toggle was cleared without notifying, so no listener has hidden a popup left open by
        // the last use.
        Hero::SetChildActive(cell, "DescPopup", false);
        return cell;
    }
    return nullptr;
}

void UIHeroesAbilitiesForm::FillCell(plat::Transform* cell, const Data::CardData& card) {
    Hero::ShowChildSprite(cell, "Icon", "Icons", card.Icon());
    Kit::SetText(Hero::ChildText(cell, "CardName"), card.CardName());
    int lines = 1;
    // Without player data the description is worked out for chapter 1.
    const int chapter = dataPlayer ? dataPlayer->userData->currentChapter : 1;
    const std::string desc =
        Wrap(CardDescription(card.Description(), card.EffectValue(), chapter), lines, WrapLimit);
    Kit::SetText(Hero::ChildText(cell, "DescPopup/Bg/DescText"), desc);
    const float offset = BgOffset(lines);
    if (plat::Transform* bg = cell->Find("DescPopup/Bg")) {
        plat::Vector3 p = bg->localPosition();
        auto layout = m_popupBgY.find(bg);
        // The offset is added to the resting height, not to the current one, so reuse does not add
        // up. From a rest of -40, three lines give -20, and two lines later give -35 rather than
        // -15.
        p.y = (layout != m_popupBgY.end() ? layout->second : p.y) + offset;
        bg->SetLocalPosition(p);
    }
    plat::Console::Log("bgHeight: {}", offset);
    Hero::ShowChildSprite(cell, "Bg", "Hero", plat::NetFormat(CardBgPath, card.Quality()));
}

// Makes the taken cells free again. It may run twice in a row, since m_taken is empty after the
// first run.
void UIHeroesAbilitiesForm::ReturnCells() {
    plat::Transform* pool = allCardCells.get();
    for (auto& handle : m_taken) {
        plat::Transform* cell = handle.get();
        if (!cell) continue;
        cell->gameObject()->SetActive(false);
        // TakeCell adds a popup listener on each use, so old ones must go or they would pile up on
        // a reused cell.
        if (plat::Toggle* toggle = Hero::ToggleOf(cell)) toggle->onValueChanged.RemoveAllListeners();
        // TakeCell searches only the pool's children, so a cell left in its area could not be
        // found again.
        if (pool) cell->SetParent(pool, false);
    }
    m_taken.clear();
}

void UIHeroesAbilitiesForm::OnCloseBtnClick() {
    Close();
    if (plat::UIModule* ui = GameEntry::UI()) UIExtension::OpenUIForm(*ui, EnumUIForm::UIHeroesForm);
    // OnClose does not return cells, so the button does it here; after any other way of closing
    // they wait for the next OnOpen.
    ReturnCells();
}

}  // namespace Varnel
