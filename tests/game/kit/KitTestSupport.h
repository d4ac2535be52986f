/*
 * Prepares the framework loop so that entities, items and screens can be shown by numeric id
 * without the game's real tables. SetUp installs three row sources, builds a UI group and an item
 * component, and runs one frame so that the component starts. From then on an id goes through its
 * row source to an asset path and a group name, and an id without a row yields nullopt. The row
 * sources are shared beyond the fixture, so TearDown must clear them before the base fixture ends.
 */
#pragma once

#include <map>
#include <string>

#include "GameMain/Scripts/Extension/EntityExtension.h"
#include "GameMain/Scripts/Extension/ItemExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/uiform/FrameworkTestSupport.h"

// The real loop with the game's helpers pointed at small table fixtures (entity, item and screen rows),
// an item component in the scene and UI groups made by the game's group helper.
class KitTest : public FrameworkTest {
protected:
    // The two entity ids share the group "Unit" and the two item ids share "Goods", but each has
    // its own asset. A test can therefore warm the pool for one id while the other still has to
    // load.
    static constexpr int kUnit = 100002;
    static constexpr int kOther = 100003;
    static constexpr int kGoods = 1006;
    static constexpr int kCoin = 1017;

    void SetUp() override {
        FrameworkTest::SetUp();
        Varnel::EntityExtension::SetRowSource(
            [](int id) -> std::optional<Varnel::EntityExtension::EntityRow> {
                if (id == kUnit)
                    return Varnel::EntityExtension::EntityRow{
                        "tests/data/kit/Entities/Probe.json", "Unit", 60, 16, 60, 0};
                if (id == kOther)
                    return Varnel::EntityExtension::EntityRow{
                        "tests/data/kit/Entities/Other.json", "Unit", 60, 16, 60, 0};
                return std::nullopt;
            });
        Varnel::ItemExtension::SetRowSource([](int id) -> std::optional<Varnel::ItemExtension::ItemRow> {
            if (id == kGoods)
                return Varnel::ItemExtension::ItemRow{"tests/data/kit/Items/Goods.json", "Goods"};
            if (id == kCoin) return Varnel::ItemExtension::ItemRow{"tests/data/kit/Items/Coin.json", "Goods"};
            return std::nullopt;
        });
        // The lambda looks into `screens` at each call, so a test may add rows after SetUp. It
        // also captures the fixture, which is why it must not stay installed once the fixture is
        // gone.
        Varnel::UIExtension::SetRowSource([this](int id) -> std::optional<Varnel::UIExtension::UIRow> {
            auto it = screens.find(id);
            if (it == screens.end()) return std::nullopt;
            return it->second;
        });
        ui = &registry->Get<plat::UIModule>();
        // The helper type has to be named before the group is added, because adding the group is
        // what creates its helper.
        ui->SetUIGroupHelperTypeName("Varnel.UGuiGroupHelper");
        ui->AddUIGroup("Default", 2);
        entities = &registry->Get<plat::EntityModule>();
        plat::GameObject* go = plat::GameObject::Create("Item");
        items = go->AddComponent<Varnel::ItemComponent>();
        // The group list is read when the component starts, so "Goods" is entered before the first
        // frame. Added later, it would not become a group by itself.
        items->m_ItemGroups.push_back({"Goods"});
        Frames(1);  // the item component starts
    }
    // Leaving a source installed would let the next test read these fixtures, or reach a destroyed
    // fixture through the UI lambda.
    void TearDown() override {
        Varnel::EntityExtension::SetRowSource(nullptr);
        Varnel::ItemExtension::SetRowSource(nullptr);
        Varnel::UIExtension::SetRowSource(nullptr);
        FrameworkTest::TearDown();
    }

    // Starts empty, so no screen id has a row until a test enters one.
    std::map<int, Varnel::UIExtension::UIRow> screens;
    // These three pointers are borrowed: the modules come from the registry and the component
    // belongs to its game object. They are usable only between SetUp and TearDown.
    plat::UIModule* ui = nullptr;
    plat::EntityModule* entities = nullptr;
    Varnel::ItemComponent* items = nullptr;
};
