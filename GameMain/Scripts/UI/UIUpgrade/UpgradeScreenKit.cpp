/*
 * Shared helpers for the upgrade screens: localized text, prices, sounds, events and the name
 * finder. The sound, event and text helpers do nothing when their module or target is null, so
 * callers can pass a handle's pointer without testing it.
 */
#include "GameMain/Scripts/UI/UIUpgrade/UpgradeScreenKit.h"

#include <algorithm>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Extension/EventSubscriber.h"
#include "GameMain/Scripts/Localization/LocalizationText.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/Utility/BIorF.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/LocalizationPackage.h"

namespace Varnel {

void UpgradeScreenKit::SetText(plat::Text* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    // Has to follow each change of text here, so that the label gets the current language's font.
    LocalizationText::UpdateLocalTextUI(text);
}

std::string UpgradeScreenKit::Word(WordIDs id) {
    return plat::LocalizationPackage::Instance().GetText(static_cast<int>(id));
}

void UpgradeScreenKit::SetWord(plat::Text* text, WordIDs id) {
    SetText(text, Word(id));
}

void UpgradeScreenKit::SetPriceColor(plat::Text* text, bool affordable) {
    if (text) text->color = affordable ? Affordable : TooDear;
}

bool UpgradeScreenKit::CanAfford(const BIorF& coins, long long price) {
    // The price is widened to a big integer instead of narrowing the coins, so very large balances
    // compare correctly. Equality is enough: 100 coins buy a price of 100.
    return coins.bi >= plat::BigInteger(price);
}

void UpgradeScreenKit::PlaySound(EnumSound sound) {
    if (plat::SoundModule* s = GameEntry::Sound()) SoundExtension::PlaySound(*s, sound);
}

Data::EnumUpgradeAttr UpgradeScreenKit::ParseUpgradeAttr(const std::string& name) {
    // The match is exact and case-sensitive, so "atk" gives NONE.
    if (name == "ATK") return Data::EnumUpgradeAttr::ATK;
    if (name == "HP") return Data::EnumUpgradeAttr::HP;
    if (name == "DEF") return Data::EnumUpgradeAttr::DEF;
    return Data::EnumUpgradeAttr::NONE;
}

void UpgradeScreenKit::Fire(plat::GameEventArgs* e) {
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(nullptr, e);
}

// The object itself must not be null.
UIBehavior* UpgradeScreenKit::Finder(plat::GameObject* go) {
    UIBehavior* finder = go->GetComponent<UIBehavior>();
    if (!finder) finder = go->AddComponent<UIBehavior>();
    finder->EnsureIndexed();
    return finder;
}

// Takes the pointer by reference to clear the caller's copy, which makes a second call harmless.
// Handlers are dropped before the object returns to the pool, so its next user does not inherit
// them.
void UpgradeScreenKit::Release(EventSubscriber*& subscriber) {
    if (!subscriber) return;
    subscriber->UnSubscribeAll();
    plat::ReferencePool::Release(subscriber);
    subscriber = nullptr;
}

int UpgradeScreenKit::IndexOf(const std::vector<int>& ids, int id) {
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
}

}  // namespace Varnel
