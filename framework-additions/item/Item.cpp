/*
 * Binds one item instance to a logic component chosen by type name and passes the item module's
 * lifecycle calls on to it. OnInit records the transform and picks, keeps or replaces the logic;
 * OnRecycle restores that transform and disables the logic, ready for a later OnInit. Hooks of the
 * logic run through Guarded, so a standard exception is logged and does not reach the module.
 */
#include "framework-additions/item/Item.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(Item);

Item::ShowItemInfo* Item::ShowItemInfo::Create(const std::string& itemLogicType, void* userData) {
    auto* info = plat::ReferencePool::Acquire<ShowItemInfo>();
    info->m_ItemLogicType = itemLogicType;
    info->m_UserData = userData;
    return info;
}

// Catches only exceptions derived from std::exception; anything else thrown by a hook still leaves
// the method.
template <class F>
void Item::Guarded(const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        plat::Log::Error("Item '[{}]{}' {} with exception '{}'.", m_Id, m_ItemAssetName, hook, ex.what());
    }
}

void Item::OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup, bool isNewInstance,
                  void* userData) {
    m_Id = itemId;
    m_ItemAssetName = itemAssetName;
    // The group is fixed by the first use of the instance; a reused one must come back with the
    // same group, or setup stops here.
    if (isNewInstance) {
        m_ItemGroup = itemGroup;
    } else if (m_ItemGroup != itemGroup) {
        plat::Log::Error("Item group is inconsistent for non-new-instance item.");
        return;
    }
    // Taken at each successful init, so OnRecycle returns to the state before this use and not to
    // that of the first one.
    initRoot = transform()->parent();
    initPosition = transform()->localPosition();
    initRotation = transform()->eulerAngles();
    initScale = transform()->localScale();

    auto* info = static_cast<ShowItemInfo*>(userData);
    const std::string logicType = info ? info->m_ItemLogicType : std::string();
    void* callerData = info ? info->m_UserData : nullptr;
    ItemLogic* logic = m_ItemLogic.get();
    // For example, a shown "A" logic asked for again as "A" is only re-enabled, while a request
    // for "B" destroys it and goes on below.
    if (logic && !logicType.empty() && logic->TypeName() == logicType) {
        logic->SetEnabled(true);
        return;
    }
    if (logic) {
        // Destroyed at once so that the lookup by type name below cannot find the old component.
        plat::Object::DestroyImmediate(logic);
        m_ItemLogic.Reset();
    }
    if (logicType.empty()) return;
    plat::Component* made = gameObject()->GetComponent(logicType);
    if (!made) made = gameObject()->AddComponent(logicType);
    logic = dynamic_cast<ItemLogic*>(made);
    if (!logic) {
        plat::Log::Error("Item '{}' can not add item logic.", itemAssetName);
        return;
    }
    m_ItemLogic = logic;
    Guarded("OnInit", [&] { logic->OnInit(callerData); });
}

void Item::OnRecycle() {
    // The parent comes first because the position and scale that follow are local to it.
    transform()->SetParent(initRoot.get(), false);
    transform()->SetLocalPosition(initPosition);
    transform()->SetEulerAngles(initRotation);
    transform()->SetLocalScale(initScale);
    if (ItemLogic* logic = m_ItemLogic.get()) {
        Guarded("OnRecycle", [&] { logic->OnRecycle(); });
        logic->SetEnabled(false);
    }
    // Cleared last, so an error logged from the logic's OnRecycle still shows the item's id.
    m_Id = 0;
}

void Item::OnShow(void* userData) {
    auto* info = static_cast<ShowItemInfo*>(userData);
    if (ItemLogic* logic = m_ItemLogic.get())
        Guarded("OnShow", [&] { logic->OnShow(info ? info->m_UserData : nullptr); });
}

void Item::OnHide(bool isShutdown, void* userData) {
    // Hide user data comes straight from the caller, so it is passed on without the ShowItemInfo
    // unwrapping done in OnShow.
    if (ItemLogic* logic = m_ItemLogic.get()) Guarded("OnHide", [&] { logic->OnHide(isShutdown, userData); });
}

void Item::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (ItemLogic* logic = m_ItemLogic.get())
        Guarded("OnUpdate", [&] { logic->OnUpdate(elapseSeconds, realElapseSeconds); });
}

}  // namespace Varnel
