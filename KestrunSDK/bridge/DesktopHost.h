#pragma once

#include <memory>

#include "platform/host/desktop/DesktopPublisherSdk.h"

namespace KestrunSDKNS {

// On the desktop there is no native SDK: ours is installed under the class names the bridge and the
// consent component call, answering the receiver object.
class DesktopHost {
public:
    static std::shared_ptr<plat::DesktopPublisherSdk> Install();
    static void Uninstall();
    static std::shared_ptr<plat::DesktopPublisherSdk> Sdk();
};

}  // namespace KestrunSDKNS
