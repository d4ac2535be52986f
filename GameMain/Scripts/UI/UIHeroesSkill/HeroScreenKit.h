#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {
class GameObject;
class Image;
class Text;
class Toggle;
class Transform;
}  // namespace plat

namespace Varnel {

namespace Data {
class UserData;
}

// What the hero screens and their pages share: the profile's hero level read safely, the configured page
// levels, the locked-page notice, the token bar, and the children of cells reached by path.
class HeroScreenKit {
public:
    // The stored level; 1 for a hero the level map does not hold.
    static int HeroLevel(const Data::UserData& profile, int hero);
    static int ConfigInt(const char* key, int fallback = 0);
    // The notice that a page opens at the given hero level.
    static void ShowLockedNotice(int level);
    // The token bar's "TokenNum" as a plain integer.
    static void ShowTokens(plat::Transform* tokenBar, int tokens);
    // The integers of a "|" list in order; pieces that are not integers are left out.
    static std::vector<int> ParseIds(std::string_view column);

    static plat::GameObject* Child(plat::Transform* t, std::string_view path);
    static plat::Image* ChildImage(plat::Transform* t, std::string_view path);
    static plat::Text* ChildText(plat::Transform* t, std::string_view path);
    static plat::Toggle* ToggleOf(plat::Transform* t);
    static void SetChildActive(plat::Transform* t, std::string_view path, bool active);
    // The sprite from the atlas on the child image, which is shown; hidden when the atlas has none.
    static void ShowChildSprite(plat::Transform* t, std::string_view path, const std::string& atlas,
                                const std::string& sprite);
    // A bar's fill scaled horizontally to have / need, within [0, 1].
    static void ScaleFill(plat::Transform* fill, int have, int need);
};

}  // namespace Varnel
