/*
 * Derives the offset between network and device clocks from a response's date header. IServerTime
 * gets a request from the installed factory, waits over frames until it is done, and has GMT2Local
 * parse the header; each failure on the way returns early and leaves the previous offset in place.
 */
#include "Utility/NetUtility.h"

#include "Utility/TimeUtility.h"
#include "platform/core/Log.h"
#include "platform/core/TextEncoding.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(NetUtility);

namespace {

NetUtility::WebRequestFactory& Factory() {
    static NetUtility::WebRequestFactory factory;
    return factory;
}

void RemoveAll(std::string& text, std::string_view what) {
    // `what` must not be empty: an empty text is found at 0 every time and the loop would not end.
    for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

}  // namespace

const std::string NetUtility::netUrl = "https://www.microsoft.com";
const std::string NetUtility::netUr2 = "https://www.wikipedia.org";

void NetUtility::SetWebRequestFactory(WebRequestFactory factory) {
    Factory() = std::move(factory);
}

plat::Coroutine NetUtility::IServerTime(std::string url) {
    std::unique_ptr<WebRequest> request = Factory() ? Factory()(url) : nullptr;
    if (!request) co_return;
    const WebRequest* pending = request.get();
    co_await plat::WaitUntil{[pending] { return pending->isDone(); }};
    if (!request->error().empty()) co_return;
    std::optional<std::string> date = request->GetResponseHeader("DATE");
    if (!date || date->empty()) {
        plat::Log::Info("DATE is null");
        co_return;
    }
    plat::DateTime net = GMT2Local(*date);
    // An unreadable header would otherwise move the game clock to year 1.
    if (net == plat::DateTime::MinValue()) {
        plat::Log::Warning("Can not read the network time from DATE '{}'.", *date);
        co_return;
    }
    // Network minus device, so adding it to the device clock gives network time: 12:00:05 against
    // 12:00:00 stores plus five seconds in ticks.
    TimeUtility::local2NetDeltaTicks = net.Ticks() - plat::DateTime::Now().Ticks();
}

plat::DateTime NetUtility::GMT2Local(std::string_view gmt) {
    std::string text(gmt);
    bool withOffset = false, withGmt = false;
    // "10:00:00 GMT+0100" becomes "10:00:00 +0100". Without the removal the GMT branch below,
    // which is tested first, would take it.
    if (text.find("+0") != std::string::npos) {
        RemoveAll(text, "GMT");
        withOffset = true;
    }
    if (plat::TextEncoding::ToUpperAscii(text).find("GMT") != std::string::npos) withGmt = true;
    // Changed only by a successful parse, so the smallest value is the failure sign IServerTime
    // checks.
    plat::DateTime result = plat::DateTime::MinValue();
    if (withGmt) {
        plat::DateTime utc;
        if (plat::DateTime::TryParseRfc1123(text, utc)) result = utc.ToLocalTime();
    } else if (withOffset) {
        plat::DateTime utc;
        if (plat::DateTime::TryParseRfc1123WithOffset(text, utc)) result = utc.ToLocalTime();
    } else {
        plat::DateTime parsed;
        if (plat::DateTime::TryParse(text, parsed)) result = parsed;
    }
    return result;
}

}  // namespace Varnel
