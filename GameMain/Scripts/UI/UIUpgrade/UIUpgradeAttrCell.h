/*
 * Declares the list cell that stands for one upgrade node. The attribute form hands each recycled
 * cell its index, node, tap callback and the shared marker object through ConfigureCell, and reads
 * back the node and position when it places the tooltip. A cell may be configured again for
 * another node, so nothing outside should treat a cell pointer as the identity of a node.
 */
#pragma once

#include <functional>
#include <memory>

#include "GameMain/Scripts/Data/Player/PlayerEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace plat {
class GameEventArgs;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace plat

class UIBehavior;

namespace Varnel {

namespace Data {
class DataPlayer;
class UpgradeData;
}  // namespace Data
class EventSubscriber;

// One node of the attribute-upgrade chain in the recycling list; an empty cell (no node) shows nothing.
class UIUpgradeAttrCell : public plat::Component {
    PLAT_COMPONENT("Varnel.UIUpgradeAttrCell")
public:
    using TipsShow = std::function<void(bool show, UIUpgradeAttrCell* cell)>;

    // The form passes a null upgradeData for the padding entries at both ends of the list, so a
    // null node is a normal input here.
    void ConfigureCell(int index, std::shared_ptr<Data::UpgradeData> upgradeData, TipsShow tipsShow,
                       plat::GameObject* bg);
    void ReFreshUI();
    void RefreshBgLine();
    static const plat::Sprite* LoadAttrSprite(Data::EnumUpgradeAttr attr);
    void OnAttributeButtonClick();
    void OnPlayerCoinChange(void* sender, plat::GameEventArgs& e);
    void PlayCellUnlockAnim();
    // The world position of the node's body.
    plat::Vector3 Position() const;
    int GetId() const;
    // Null for a padding cell. The form compares this pointer with the node in the tooltip to
    // notice that a reused cell now shows something else.
    const std::shared_ptr<Data::UpgradeData>& GetData() const { return upgradeData; }
    // List indices start at 0, so -1 marks a cell with no index yet.
    int CellIndex = -1;

    bool HasRedPoint() const;
    bool CarriesMarker() const { return static_cast<bool>(bgLine); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    plat::GameObject* Child(const char* name) const;
    bool IsFirstAttackOfItsLevel() const;

    EventSubscriber* eventSubscriber = nullptr;
    plat::Handle<UIBehavior> uiBehavior;
    plat::Handle<plat::GameObject> line1, line2, unlockShow, lockShow, lvInfo, unlockLvBg, lockLvBg;
    plat::Handle<plat::Image> unlockIcon, lockIcon, line2Fill;
    plat::Handle<plat::Text> textLv, textAddAttrValue1, textAddAttrValue2;
    plat::Handle<plat::GameObject> root, RedPoint, StarSpine, CircleSpine;
    plat::Handle<plat::Transform> linePos;
    Data::DataPlayer* dataPlayer = nullptr;
    TipsShow tipsShow;
    std::shared_ptr<Data::UpgradeData> upgradeData;
    plat::Handle<plat::GameObject> bgLine;
};

}  // namespace Varnel
