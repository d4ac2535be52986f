/*
 * Builds a floating combat text from its show data: the kind picks a colour, a font size and a
 * formatter from a table, and a tween sequence lifts the text, may pop it, fades it and asks the
 * level to hide it. The shown instances share one static list, from which a new text picks a free
 * height lane above its unit. A lane is taken in OnShow and given back by Forget, which OnHide and
 * the destructor both call. OnInit must have found the text child first, though the code copes
 * with a missing one by animating the root without a fade.
 */
#include "GameMain/Scripts/Entity/EntityLogic/EntityAttackText.h"

#include <algorithm>

#include "GameMain/Scripts/Data/DataText.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "GameMain/Scripts/Level/LevelControl.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Utility/IntStringUtility.h"
#include "platform/core/DotNetFormat.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WorldText.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(EntityAttackText);

namespace {
std::string Number(const BIorF& v) {
    return IntStringUtility::BIorFToString3WithoutFloat(v);
}
// The catalogue's word, or the English one when the catalogue has none.
AttackTextStyle Word(WordIDs id, const char* english) {
    // The formatter ignores the damage value, since a word carries no number. The lookup runs when
    // a text is shown, not when the table is built, so a language change reaches the next text.
    return {EntityAttackText::SkillColor, EntityAttackText::TextFontSize, [id, english](const BIorF&) {
                std::string text = Data::DataText::Localized(std::to_string(static_cast<int>(id)));
                // A result equal to the id itself counts as a missing entry, as does an empty one.
                // Without this test the player would read a bare number in place of the word.
                return text.empty() || text == std::to_string(static_cast<int>(id)) ? std::string(english)
                                                                                    : text;
            }};
}
}  // namespace

EntityAttackText::EntityAttackText() {
    using T = EnumAttackTextType;
    // Number kinds format the damage, so a value printed as 250 reads "250!" for a critical and
    // "+250" for a heal. A kind left out of this table gets no new text or colour in OnShow.
    attackTextStyles = {
        {T::Normal, {DamageColor, NumberFontSize, Number}},
        {T::Critical,
         {CriticalColor, NumberFontSize,
          [](const BIorF& v) { return plat::NetFormat(CriticalText, Number(v)); }}},
        {T::Miss, Word(WordIDs::MissText, MissText)},
        {T::Absorb, Word(WordIDs::AbsorbText, AbsorbText)},
        {T::Block, Word(WordIDs::BlockText, BlockText)},
        {T::MultiAttack, Word(WordIDs::MultiAttackText, MultiAttackText)},
        {T::DualAttack, Word(WordIDs::DualAttackText, DualAttackText)},
        {T::DoubleShot, Word(WordIDs::DoubleShotText, DoubleShotText)},
        {T::Heal,
         {HealColor, NumberFontSize, [](const BIorF& v) { return plat::NetFormat(HealText, Number(v)); }}},
        {T::Reload, Word(WordIDs::ReloadText, ReloadText)},
        {T::HeadShot, Word(WordIDs::HeadShotText, HeadShotText)},
        {T::Fury, Word(WordIDs::FuryText, FuryText)},
    };
}

void EntityAttackText::OnInit(void* userData) {
    EntityLogicEx::OnInit(userData);
    if (transform()->childCount() > 0)
        attackText = transform()->GetChild(0)->gameObject()->GetComponent<plat::WorldText>();
    if (attackText) {
        // Taken once from the untouched template. Reading it at each show could pick up a scale
        // left by a pop that was cut short.
        textScale = attackText->transform()->localScale();
        if (plat::Transform* burst = attackText->transform()->Find("Burst"))
            criticalBurst = burst->gameObject();
    }
}

std::vector<EntityAttackText*>& EntityAttackText::Shown() {
    static std::vector<EntityAttackText*> shown;
    return shown;
}

// OnShow calls this before it adds the text to the list. With lanes 0 and 2 held by texts of the
// same unit, the result is 1, which puts the text at 0.38 + 0.46 = 0.84. A text without data or
// without a source unit takes lane 0.
int EntityAttackText::StackLane() const {
    if (!entityDataAttackText || !entityDataAttackText->SourceUnitData) return 0;
    // The lowest lane no other text of the same unit holds.
    bool taken[Lanes] = {};
    for (const EntityAttackText* other : Shown()) {
        // Sharing is judged by the source unit's data pointer, so texts over different units may
        // hold the same lane.
        if (other != this && other->lane >= 0 && other->entityDataAttackText &&
            other->entityDataAttackText->SourceUnitData == entityDataAttackText->SourceUnitData)
            taken[other->lane % Lanes] = true;
    }
    for (int l = 0; l < Lanes; ++l)
        if (!taken[l]) return l;
    // With the four lanes full, texts must overlap; the id spreads them, so id 10 goes to lane 2.
    // The cast to unsigned keeps the remainder from being negative.
    return static_cast<int>(static_cast<unsigned>(Id()) % Lanes);
}

void EntityAttackText::Forget() {
    auto& shown = Shown();
    // Does nothing when this text is not in the list, so a second call, such as the destructor's
    // after OnHide, is harmless.
    shown.erase(std::remove(shown.begin(), shown.end(), this), shown.end());
    lane = -1;
}

EntityAttackText::~EntityAttackText() {
    // The list holds raw pointers. An instance destroyed while shown would otherwise stay in it,
    // and the next StackLane would read freed memory.
    Forget();
}

void EntityAttackText::OnShow(void* userData) {
    EntityLogicEx::OnShow(userData);
    entityDataAttackText = dynamic_cast<EntityDataAttackText*>(m_EntityData);
    if (!entityDataAttackText) {
        plat::Log::Error("EntityDataAttackText is invalid.");
        return;
    }
    IsPause = false;
    attackType = entityDataAttackText->EnumAttackTextType;
    LevelControl* control = entityDataAttackText->LevelControl;
    speedUpRate = control && control->battlingData().inSpeedUp ? 2.0f : 1.0f;
    transform()->SetLocalPosition(entityDataAttackText->Position);
    // The lane offset goes on the child while the rise moves the root, so the two add up and the
    // tween does not disturb the lane.
    lane = StackLane();
    Shown().push_back(this);
    if (attackText)
        attackText->transform()->SetLocalPosition(
            {0.0f, BarClearance + LaneHeight * static_cast<float>(lane), 0.0f});
    if (criticalBurst) criticalBurst->SetActive(attackType == EnumAttackTextType::Critical);
    auto it = attackTextStyles.find(attackType);
    if (it != attackTextStyles.end() && attackText) {
        attackText->color = it->second.Color;
        attackText->SetFontSize(it->second.FontSize);
        attackText->SetText(it->second.TextFormat(entityDataAttackText->Damage));
        // Word texts come from the catalogue: the current language's font must draw them. A pooled text
        // keeps its font, so it is re-fonted only when the language changed since.
        const int language = plat::LocalizationPackage::Instance().CurrentLanguage();
        if (language != fontLanguage) {
            LocalizationText::UpdateLocalTextUI(attackText);
            fontLanguage = language;
        }
    }
    PlayAnim();
}

bool EntityAttackText::Pops(EnumAttackTextType type) {
    using T = EnumAttackTextType;
    return type == T::Critical || type == T::Miss || type == T::MultiAttack || type == T::Reload ||
           type == T::HeadShot;
}

float EntityAttackText::Lifetime(EnumAttackTextType type) {
    return Pops(type) ? 1.2f : 1.0f;
}

void EntityAttackText::PlayAnim() {
    using T = EnumAttackTextType;
    // These are the popping kinds without Critical: a critical hit pops but rises by the plain
    // 0.7.
    const bool high = attackType == T::Miss || attackType == T::MultiAttack || attackType == T::Reload ||
                      attackType == T::HeadShot;
    const float rise = high ? TextFlyTextHeight : 0.7f;
    // Rise until 0.2 s and rest until 0.3 s. A plain text then fades from 0.3 to 1.0 s. A popping
    // one grows from 0.2 to 0.35 s, shrinks until 0.5 s and fades until 1.2 s. Lifetime repeats
    // these totals, so a change to the timing here has to be made there too.
    auto seq = plat::Tween::Sequence();
    seq->Append(plat::DOLocalMoveY(transform(), entityDataAttackText->Position.y + rise, 0.2f));
    seq->AppendInterval(0.1f);
    plat::Transform* textTransform = attackText ? attackText->transform() : transform();
    float fadeAt = 0.3f;
    if (Pops(attackType)) {
        const plat::Vector3 base = attackText ? textScale : transform()->localScale();
        seq->Insert(0.2f, plat::DOScale(textTransform, base * 1.2f, 0.15f)->SetEase(plat::Ease::OutQuad));
        seq->Insert(0.35f, plat::DOScale(textTransform, base, 0.15f)->SetEase(plat::Ease::InQuad));
        fadeAt = 0.5f;
    }
    if (attackText) {
        plat::WorldText* text = attackText;
        seq->Insert(fadeAt, plat::Tween::Float(1.0f, 0.0f, 0.7f, [text](float a) { text->color.a = a; }));
    } else {
        seq->AppendInterval(0.7f);
    }
    seq->OnComplete([this] {
        // Alpha goes back to full before the hide, so the instance is visible when it is shown
        // again.
        if (attackText) attackText->color.a = 1.0f;
        if (entityDataAttackText && entityDataAttackText->LevelControl)
            entityDataAttackText->LevelControl->HideEntity(Id());
    });
}

void EntityAttackText::OnHide(bool isShutdown, void* userData) {
    EntityLogicEx::OnHide(isShutdown, userData);
    // The engine has killed this show's sequence; the next show starts from a clean text.
    if (attackText) {
        attackText->color.a = 1.0f;
        attackText->transform()->SetLocalScale(textScale);
    }
    // Cleared on every hide, so the completion callback's null test and StackLane's comparison do
    // not follow data of a finished show.
    entityDataAttackText = nullptr;
    Forget();
}

void EntityAttackText::Pause() {
    IsPause = true;
    speedUpRate = 0;
}

}  // namespace Varnel
