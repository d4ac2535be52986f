#pragma once

#include "platform/engine/Handle.h"

namespace plat {
class GameObject;
class Image;
}  // namespace plat

namespace Varnel {

// One icon of the flying-icons screen: the icon object and the image on its first child.
struct FlyItem {
    plat::Handle<plat::GameObject> item;
    plat::Handle<plat::Image> icon;
};

}  // namespace Varnel
