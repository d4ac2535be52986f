#pragma once

// What the shop tests share: the open shop and award screens, a cell by its shop id, the profile, a shown
// button, a cell's named texts and objects, and taking every reward of the award screen.
#include <string>
#include <tuple>
#include <vector>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Event/ItemUIChangeEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIAwardForm.h"
#include "GameMain/Scripts/UI/UIShop/UIShopCategoryItem.h"
#include "GameMain/Scripts/UI/UIShop/UIShopForm.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/sound/AudioBackend.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"

namespace ShopTestKit {

inline Varnel::UIShopForm* Shop() {
    return dynamic_cast<Varnel::UIShopForm*>(
        Varnel::UIExtension::GetUIForm(*Varnel::GameEntry::UI(), Varnel::EnumUIForm::UIShopForm));
}

inline Varnel::UIAwardForm* Award() {
    return dynamic_cast<Varnel::UIAwardForm*>(
        Varnel::UIExtension::GetUIForm(*Varnel::GameEntry::UI(), Varnel::EnumUIForm::UIAwardForm));
}

// The cell of a shop id in any section of the open shop, or null.
template <class Cell>
Cell* CellOf(int shopId) {
    Varnel::UIShopForm* form = Shop();
    if (!form || !form->Sections()) return nullptr;
    for (auto& [id, section] : *form->Sections()) {
        auto it = section->Cells().find(shopId);
        if (it != section->Cells().end()) return dynamic_cast<Cell*>(it->second);
    }
    return nullptr;
}

inline Varnel::Data::UserData& User() {
    return *Varnel::FindData<Varnel::Data::DataPlayer>()->userData;
}

inline bool Shown(plat::Button* b) {
    return b && b->gameObject()->activeInHierarchy();
}

// A named text of a cell or screen, "<none>" when it has none.
inline std::string TextOf(plat::Component* owner, const char* name) {
    plat::Text* t = Varnel::FormLookup::Behavior(owner->gameObject())->FindTextMeshProUGUI(name);
    return t ? t->text() : "<none>";
}

// Whether the named object of a cell or screen is shown by the cell itself.
inline bool PartShown(plat::Component* owner, const char* name) {
    plat::GameObject* go = Varnel::FormLookup::Behavior(owner->gameObject())->FindGameObject(name);
    return go && go->activeSelf();
}

// How many tap sounds are playing now (-1 without the null audio backend).
inline int TapsSounding() {
    auto* backend = dynamic_cast<plat::NullAudioBackend*>(&Varnel::GameEntry::Sound()->Backend());
    if (!backend) return -1;
    int n = 0;
    for (const auto& [handle, playing] : backend->Sounds())
        n += playing.play.filePath.find("Sound_UI_Tap") != std::string::npos;
    return n;
}

// Takes every reward of the open award screen, one tap each.
inline void TakeAll(InProcessGame& game, const std::string& what) {
    game.WaitForForm(Varnel::EnumUIForm::UIAwardForm);
    game.Until("take " + what, [] {
        Varnel::UIAwardForm* award = Award();
        if (!award) return true;
        award->OnTap();
        return false;
    });
}

// The counter steps the flying icons announce as they arrive: (from, to, first, last, kind), in order.
struct FlightSteps {
    using Step = std::tuple<std::int64_t, std::int64_t, bool, bool, int>;
    std::vector<Step> steps;
    void Listen() {
        Varnel::GameEntry::Event()->Subscribe(
            Varnel::ItemUIChangeEventArgs::EventId,
            plat::EventHandler::Bind(this, "flight", [this](void*, plat::GameEventArgs& e) {
                auto& s = static_cast<Varnel::ItemUIChangeEventArgs&>(e);
                steps.emplace_back(s.FromItemCount, s.ToItemCount, s.IsFirst, s.IsLast,
                                   static_cast<int>(s.itemType));
            }));
    }
};

}  // namespace ShopTestKit
