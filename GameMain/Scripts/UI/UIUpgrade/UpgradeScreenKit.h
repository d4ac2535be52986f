#pragma once

#include <string>
#include <vector>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace plat {
class GameEventArgs;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

class BIorF;
class EventSubscriber;

// What the upgrade screens (chain, workshop, diver track) share: showing and hiding objects, texts by word
// id, the price colours and the one affordability rule.
class UpgradeScreenKit {
public:
    static constexpr plat::Color Affordable{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr plat::Color TooDear{1.0f, 0.0f, 0.0f, 1.0f};

    static void SetActive(plat::GameObject* go, bool active) {
        if (go && go->activeSelf() != active) go->SetActive(active);
    }
    static void SetActive(const plat::Handle<plat::GameObject>& go, bool active) {
        SetActive(go.get(), active);
    }
    // The text and the current language's font for it.
    static void SetText(plat::Text* text, const std::string& value);
    static void SetWord(plat::Text* text, WordIDs id);
    static std::string Word(WordIDs id);
    static void SetPriceColor(plat::Text* text, bool affordable);
    // Affordable means the coins' integer value is at least the price, on every upgrade screen and tab.
    static bool CanAfford(const BIorF& coins, long long price);
    static void PlaySound(EnumSound sound);
    // A node's attribute by member name; NONE for any other text.
    static Data::EnumUpgradeAttr ParseUpgradeAttr(const std::string& name);
    static void Fire(plat::GameEventArgs* e);
    // The object's name finder, indexed now (made when the template has none).
    static UIBehavior* Finder(plat::GameObject* go);
    // Drops every handler of a cell's own subscriber and gives it back to its pool.
    static void Release(EventSubscriber*& subscriber);
    // The position of `id` in a list of ids; -1 when it is not there.
    static int IndexOf(const std::vector<int>& ids, int id);
};

}  // namespace Varnel
