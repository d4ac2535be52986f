#pragma once

#include "../engine/EngineTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/render/SoftwareRenderBackend.h"

// A canvas root on a fresh phone-sized world, drawn every frame by the software back end.
class CanvasRenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        plat::World::Instance().SetRenderBackend(&backend);
        root = plat::GameObject::Create("Root", nullptr, true);
        root->AddComponent<plat::Canvas>();
    }
    void TearDown() override {
        plat::World::Instance().SetRenderBackend(nullptr);
        EngineTest::TearDown();
    }
    plat::SoftwareRenderBackend backend;
    plat::GameObject* root = nullptr;
};
