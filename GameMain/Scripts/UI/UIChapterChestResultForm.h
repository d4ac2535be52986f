#pragma once

#include "GameMain/Scripts/Level/WaveChestType.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class GameObject;
class Image;
class Text;
}  // namespace plat

namespace Varnel {

// Grants and shows the content of one wave chest (coins, gems or epic keys) when it opens; a tap closes it.
class UIChapterChestResultForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIChapterChestResultForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;

    // The icon (atlas "Shop") and the title word of a chest type; none for a type outside the table.
    static const char* IconOf(WaveChestType type);
    static int TitleWordOf(WaveChestType type);

private:
    plat::Handle<plat::Image> RewardIcon;
    plat::Handle<plat::Text> RewardNum, RewardTitle, SkipAllText, RemaingText;
    plat::Handle<plat::GameObject> SkipAllBtn, ItemRemaining;
};

}  // namespace Varnel
