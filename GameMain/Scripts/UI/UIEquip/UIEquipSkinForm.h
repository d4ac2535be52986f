#pragma once

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class SkeletonGraphic;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
}

// A preview of a character with four skin areas (hat, shirt, tool, bag); a frame only, closed by its button.
class UIEquipSkinForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIEquipSkinForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void RefreshUI() {}
    void RefreshList() {}
    void OnCloseBtnClick();

private:
    plat::Handle<UIBehavior> uIBehavior;
    plat::Handle<plat::Button> close_btn;
    Data::DataPlayer* dataPlayer = nullptr;
    plat::Handle<plat::Transform> show_point, hat_title_node, hat_node, tool_title_node, tool_node,
        shirt_title_node, shirt_node, bag_title_node, bag_node;
    plat::Handle<plat::SkeletonGraphic> boy_spine;
};

}  // namespace Varnel
