#pragma once

#include "GameMain/Scripts/Definition/FunctionUnlockType.h"
#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace plat {
class Image;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

// Announces a main-screen function that has just unlocked; a tap closes it and hands over to the
// pointer overlay that leads to the new tab, unless that tutorial step is done.
class UIUnlockNewFunctionForm : public UGuiFormEx, public plat::IPointerClickHandler {
    PLAT_COMPONENT("Varnel.UIUnlockNewFunctionForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnPointerClick(plat::PointerEventData& e) override;
    void OnTap();

    Data::FunctionUnlockType Function() const { return m_function; }
    // The icon (atlas "MainForm") and name word of a function; empty for a function outside the table.
    static const char* IconOf(Data::FunctionUnlockType type);
    static int NameWordOf(Data::FunctionUnlockType type);

private:
    plat::Handle<plat::Text> UnlockText, TipText, TitleText;
    plat::Handle<plat::Image> UpgradeIcon;
    Data::FunctionUnlockType m_function = Data::FunctionUnlockType::Upgrade;
    plat::Handle<plat::Transform> m_toggle;
};

}  // namespace Varnel
