#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Coroutine.h"
#include "platform/core/DateTime.h"
#include "platform/engine/Component.h"

namespace Varnel {

// Measures the network clock offset (TimeUtility::local2NetDeltaTicks) from the date header of a web
// response. The game never starts it, so the offset stays 0.
class NetUtility : public plat::Component {
    PLAT_COMPONENT("Varnel.NetUtility")

public:
    // What the routine needs of a web request that exposes response headers.
    class WebRequest {
    public:
        virtual ~WebRequest() = default;
        virtual bool isDone() const = 0;
        virtual std::string error() const = 0;  // empty on success
        // Header names compare without regard to case.
        virtual std::optional<std::string> GetResponseHeader(std::string_view name) const = 0;
    };
    using WebRequestFactory = std::function<std::unique_ptr<WebRequest>(const std::string& url)>;

    // Sites whose responses carry a date header.
    static const std::string netUrl;
    static const std::string netUr2;

    // The source of web requests; without one the routine ends at once (the platform's HTTP client does not
    // report response headers).
    static void SetWebRequestFactory(WebRequestFactory factory);

    // Runs over frames: requests `url`, and on success with a usable "DATE" header sets the offset.
    plat::Coroutine IServerTime(std::string url);

    // The local time of a date header; the smallest date-time when the text does not parse.
    static plat::DateTime GMT2Local(std::string_view gmt);
};

}  // namespace Varnel
