#pragma once

#include <string>

#include "framework-additions/item/IItem.h"
#include "framework-additions/item/ItemLogic.h"
#include "platform/core/ReferencePool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Varnel {

// The component on every item instance. Its logic is chosen by type name at each show; a logic of the
// same class is kept (and its OnInit not run again), one of another class is replaced.
class Item : public plat::Component, public IItem {
    PLAT_COMPONENT("Item")
public:
    // The user data the item component hands the module: the logic class, and the caller's own user data.
    class ShowItemInfo : public plat::IReference {
    public:
        std::string m_ItemLogicType;
        void* m_UserData = nullptr;
        static ShowItemInfo* Create(const std::string& itemLogicType, void* userData);
        void Clear() override {
            m_ItemLogicType.clear();
            m_UserData = nullptr;
        }
    };

    int Id() const override { return m_Id; }
    const std::string& ItemAssetName() const override { return m_ItemAssetName; }
    void* Handle() const override { return gameObject(); }
    IItemGroup* ItemGroup() const override { return m_ItemGroup; }
    ItemLogic* Logic() const { return m_ItemLogic.get(); }

    void OnInit(int itemId, const std::string& itemAssetName, IItemGroup* itemGroup, bool isNewInstance,
                void* userData) override;
    void OnRecycle() override;
    void OnShow(void* userData) override;
    void OnHide(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    template <class F>
    void Guarded(const char* hook, F&& f);

    int m_Id = 0;
    std::string m_ItemAssetName;
    IItemGroup* m_ItemGroup = nullptr;
    plat::Handle<ItemLogic> m_ItemLogic;
    plat::Handle<plat::Transform> initRoot;
    plat::Vector3 initPosition;
    plat::Vector3 initRotation;
    plat::Vector3 initScale = plat::Vector3::one();
};

}  // namespace Varnel
