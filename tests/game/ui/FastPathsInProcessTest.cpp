#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/UI/UGuiForm.h"
#include "game/ui/InProcessGame.h"
#include "platform/engine/draw/SceneRenderer.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/render/SoftwareRenderBackend.h"

// The real screens (the main screen, popups with their dimming, lists of panels, the shop) drawn by the
// software back end with its fast paths (direct copies and fills, baked tints, hidden-under-opaque) give
// the picture of the plain SDL calls, within the rounding of SDL's other blitters.
TEST(FastPathsInProcess, RealScreensDrawThePlainPicture) {
    // Made before the game, so that the game's own back end installs its text shaper after theirs.
    plat::SoftwareRenderBackend fast, plain;
    plain.SetFastPaths(false);
    InProcessGame game("fast-paths-screens");
    game.Wait(120);
    auto compare = [&](const char* screen) {
        plat::LayoutRebuilder::RebuildDirty();
        plat::DrawList list;
        plat::SceneRenderer::Build(list);
        for (int i = 0; i < 3; ++i) {  // tints are baked the second time they are drawn
            fast.Draw(list);
            plain.Draw(list);
        }
        int worst = 0;
        for (int y = 0; y < list.height; ++y) {
            for (int x = 0; x < list.width; ++x) {
                const unsigned p = fast.PixelAt(x, y), q = plain.PixelAt(x, y);
                for (int shift : {0, 8, 16})
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                                     static_cast<int>((q >> shift) & 0xFF)));
            }
        }
        EXPECT_LE(worst, 2) << screen;
    };
    game.Do("main screen", [&] { compare("main screen"); });
    using Varnel::EnumUIForm;
    for (EnumUIForm id :
         {EnumUIForm::UISettingForm, EnumUIForm::UIShopForm, EnumUIForm::UILevelUpForm,
          EnumUIForm::UIHeroesForm, EnumUIForm::UIUpgradeAttributeForm, EnumUIForm::UIGuideMaskForm}) {
        game.Do("open", [id] { Varnel::UIExtension::OpenUIForm(*Varnel::GameEntry::UI(), id); });
        game.Until("opened",
                   [id] { return Varnel::UIExtension::GetUIForm(*Varnel::GameEntry::UI(), id) != nullptr; });
        game.Wait(60);
        game.Do("compare", [&, id] { compare(std::to_string(static_cast<int>(id)).c_str()); });
        game.Do("close", [id] {
            Varnel::UIExtension::CloseUIForm(Varnel::UIExtension::GetUIForm(*Varnel::GameEntry::UI(), id));
        });
        game.Wait(20);
    }
    EXPECT_EQ(game.Play(), 0);
}
