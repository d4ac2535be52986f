/*
 * Declares the form that presents opened chests on two pages with a claim button. Its widgets are
 * handles filled in OnInit, which therefore has to run before the page switches and accessors are
 * of use.
 */
#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace plat

namespace Varnel {

namespace Data {
class DataPlayer;
}
class UIChestOpenItem;
class UIChestShowItem;

// A two-page result of opened chests with a claim button that closes it.
class UIOpenChestForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIOpenChestForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void RefreshUI();
    void ShowReward();
    void OnClickClaimBtn();
    void RefreshLocalization() {}
    void Adapt();

    // These accessors pass on what the handles hold, which can be null; the form's own code tests
    // the button before using it, and callers need to do the same.
    plat::GameObject* OpenPage() const { return openPage.get(); }
    plat::GameObject* ShowPage() const { return showPage.get(); }
    plat::Button* ClaimButton() const { return btnClaim.get(); }
    plat::Text* Title() const { return textTitle.get(); }

private:
    plat::Handle<plat::RectTransform> adapt;
    plat::Handle<plat::GameObject> openPage, showPage;
    plat::Handle<UIChestOpenItem> uiChestOpenItem;
    plat::Handle<UIChestShowItem> uiChestShowItem;
    plat::Handle<plat::Button> btnClaim;
    plat::Handle<plat::Text> textTitle;
    plat::Handle<plat::ScrollRect> showItemScrollView;
    // Fetched once in OnInit and left null when there is no data component.
    Data::DataPlayer* dataPlayer = nullptr;
    bool scrollFlag = false;
};

}  // namespace Varnel
