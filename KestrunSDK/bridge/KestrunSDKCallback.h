#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace KestrunSDKNS {

// The receiver of the SDK's messages on "NativeInternalObject": one method per message, named as the
// message. Ad messages and the remote configuration are handled in the delivering call; the start report,
// the attribution, the privacy answer, the account and the share answers are queued to the main thread
// and handled in a later frame.
class KestrunSDKCallback : public plat::Component {
    PLAT_COMPONENT("KestrunSDKCallback")

public:
    ~KestrunSDKCallback() override;
    // The receiver created last.
    static KestrunSDKCallback* instance;

    bool Invoke(std::string_view method, const std::optional<std::string>& argument) override;

    // Every message name the receiver has a method for.
    static std::vector<std::string> MessageNames();

protected:
    void Awake() override;

private:
    using Handler = std::function<void(const std::string& payload)>;
    static const std::map<std::string, Handler, std::less<>>& Handlers();
};

}  // namespace KestrunSDKNS
