#pragma once

#include <gtest/gtest.h>

#include "platform/engine/AssetCache.h"
#include "platform/engine/AssetSource.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/EventSystem.h"

// A fresh world on a phone-sized screen, with assets read from the source tree.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::AssetSource::SetContentRoot(VARNEL_SOURCE_DIR);
        plat::World::Instance().Reset();
        plat::Input::Reset();
        plat::Screen::SetSize(750, 1560);
    }
    void TearDown() override {
        plat::World::Instance().Reset();
        plat::Input::Reset();
    }
    static void Frame() { plat::World::Instance().StepFrame(); }
};
