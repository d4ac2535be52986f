/*
 * Bundles what an equipment cell shows with the handler for its click. Create fills the whole
 * record in one call, and the handler gets the record back, so one function can serve many cells.
 */
#pragma once

#include <functional>
#include <memory>

#include "GameMain/Scripts/Data/Player/Equip.h"
#include "platform/core/ReferencePool.h"

namespace Varnel {

namespace Data {
class EquipData;
}

// Shows one equipment cell: the design, the owned item, and its marks; a click is passed on when allowed.
class UIItemEquipParam : public plat::IReference {
public:
    // The member hides the type of the same name inside this class, hence the Data:: prefix.
    std::shared_ptr<Data::EquipData> EquipData;
    // A copy held by value, unlike the shared design above.
    Data::Equip Equip;
    bool CanClick = false;
    std::function<void(UIItemEquipParam*)> ClickAction;
    bool IsSelect = false;
    bool IsLock = false;
    bool RedPoint = false;
    bool isUpgrade = false;

    // Clear is empty, so a new field must be assigned here too.
    static UIItemEquipParam* Create(std::shared_ptr<Data::EquipData> equipData, const Data::Equip& equip,
                                    bool canClick, std::function<void(UIItemEquipParam*)> clickAction,
                                    bool isSelect, bool isLock, bool redPoint, bool isUpgrade) {
        auto* p = plat::ReferencePool::Acquire<UIItemEquipParam>();
        p->EquipData = std::move(equipData);
        p->Equip = equip;
        p->CanClick = canClick;
        p->ClickAction = std::move(clickAction);
        p->IsSelect = isSelect;
        p->IsLock = isLock;
        p->RedPoint = redPoint;
        p->isUpgrade = isUpgrade;
        return p;
    }
    void Clear() override {}
};

}  // namespace Varnel
