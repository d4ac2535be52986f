/*
 * Declares the list cell that presents one diver level step at a time. The list hands it a step
 * through ConfigureCell, and the cell hands itself back through the TipsShow callback when tapped,
 * so the owner reads the step from the cell. Being reused, it keeps no progress of its own and
 * compares the step with the player data instead.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameEventArgs;
class GameObject;
class Image;
class Text;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class DiverLevelData;
}  // namespace Data
class EventSubscriber;

// One step of the diver level track in the recycling list.
class UIDiverLevelCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIDiverLevelCell")
public:
    using TipsShow = std::function<void(bool show, UIDiverLevelCell* cell)>;

    void ConfigureCell(int index, std::shared_ptr<Data::DiverLevelData> data, TipsShow tipsShow);
    void FreshUI();
    void OnAttributeButtonClick();
    void OnPlayerCoinChange(void* sender, plat::GameEventArgs& e);
    // Gives -1 while no step is assigned.
    int GetId() const;
    const std::shared_ptr<Data::DiverLevelData>& GetData() const { return diverLevelData; }
    plat::Button* AttributeButton() const { return attribute_btn.get(); }
    // True only for the step right after the player's current one, with its level and cost
    // conditions met.
    bool CanClimb() const;
    // Position in the list as last configured, -1 before that; it is separate from the step's id.
    int CellIndex = -1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    EventSubscriber* eventSubscriber = nullptr;
    plat::Handle<UIBehavior> uiBehavior;
    Data::DataPlayer* dataPlayer = nullptr;
    // Shared ownership keeps the step alive for as long as the cell shows it.
    std::shared_ptr<Data::DiverLevelData> diverLevelData;
    plat::Handle<plat::GameObject> level_bg;
    plat::Handle<plat::Text> level_text;
    plat::Handle<plat::Image> line;
    plat::Handle<plat::GameObject> level_line1;
    plat::Handle<plat::Image> attribute_icon;
    plat::Handle<plat::Button> attribute_btn;
    plat::Handle<plat::GameObject> UpPoint;
    TipsShow tipsShow;
};

}  // namespace Varnel
