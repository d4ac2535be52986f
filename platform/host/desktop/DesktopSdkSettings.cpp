/*
 * Reads configuration text into the settings, one "name=value" entry at a time, over whatever
 * values are already there. Each entry is trimmed, split and handed to the parser for its kind of
 * value; a later entry for the same name wins. A bad value leaves its field as it was, and parsing
 * goes on with the next entry.
 */
#include "platform/host/desktop/DesktopSdkSettings.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace plat {

namespace {

std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks becomes empty, which is how Apply recognises an entry to pass
    // over.
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r\n");
    return s.substr(begin, end - begin + 1);
}

// The words are matched exactly, so "True" is refused; out is written only when the answer is
// true.
bool ParseBool(const std::string& v, bool& out) {
    if (v == "1" || v == "true" || v == "yes" || v == "ok") {
        out = true;
        return true;
    }
    if (v == "0" || v == "false" || v == "no" || v == "fail") {
        out = false;
        return true;
    }
    return false;
}

bool ParseSeconds(const std::string& v, float& out) {
    char* end = nullptr;
    const float f = std::strtof(v.c_str(), &end);
    // Refuses text without a number, anything left after it ("5s"), negative values and more than
    // an hour. Writing the test as !(f >= 0) also catches NaN, which fails every comparison.
    if (end == v.c_str() || *end != '\0' || !(f >= 0.0f) || f > 3600.0f) return false;
    out = f;
    return true;
}

}  // namespace

bool DesktopSdkSettings::Apply(const std::string& text) {
    bool ok = true;
    std::size_t start = 0;
    // Start may equal the size, for empty text or after a closing ';'. For "init=1;" the second
    // round starts at 7, finds an empty entry and moves start to 8, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string pair = Trim(text.substr(start, end - start));
        start = end + 1;
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        if (eq == std::string::npos) {
            Log::Warning("Desktop SDK: configuration entry without '=' ignored");
            ok = false;
            continue;
        }
        // Only the first '=' splits, so a value may itself contain one.
        const std::string name = Trim(pair.substr(0, eq));
        const std::string value = Trim(pair.substr(eq + 1));
        bool good = true;
        if (name == "delivery") {
            // The word is checked before the assignment, so an unknown one does not fall through
            // to Sync.
            good = value == "sync" || value == "thread";
            if (good) delivery = value == "thread" ? Delivery::Thread : Delivery::Sync;
        } else if (name == "answerDelay") {
            good = ParseSeconds(value, answerDelay);
        } else if (name == "init") {
            good = ParseBool(value, initSuccess);
        } else if (name == "attribution") {
            good = ParseBool(value, attribution);
        } else if (name == "login") {
            good = ParseBool(value, loginSuccess);
        } else if (name == "rewardFill") {
            good = ParseBool(value, rewardFill);
        } else if (name == "rewardFailure") {
            good = value == "load" || value == "play";
            if (good) rewardFailure = value == "play" ? RewardFailure::Play : RewardFailure::Load;
        } else if (name == "rewardSilent") {
            good = ParseBool(value, rewardSilent);
        } else if (name == "backgroundLoadFail") {
            good = ParseBool(value, backgroundLoadFail);
        } else if (name == "rewardSeconds") {
            good = ParseSeconds(value, rewardSeconds);
        } else if (name == "interstitialFill") {
            good = ParseBool(value, interstitialFill);
        } else if (name == "interstitialSkipSeconds") {
            good = ParseSeconds(value, interstitialSkipSeconds);
        } else if (name == "consent") {
            // Here "fail" is a decision of its own, not the false that ParseBool makes of it.
            good = value == "granted" || value == "limited" || value == "fail";
            if (good)
                consent = value == "granted" ? Consent::Granted
                                             : (value == "limited" ? Consent::Limited : Consent::Fail);
        } else if (name == "rewardUnit") {
            // Unit names are taken as they come, even empty, so these entries cannot be refused.
            rewardUnit = value;
        } else if (name == "interstitialUnit") {
            interstitialUnit = value;
        } else if (name == "appKey" || name == "appId" || name == "channel") {
            // The SDK's identity: carried, not used on the desktop.
        } else {
            Log::Warning("Desktop SDK: unknown configuration entry '{}' ignored", name);
            // Skips the check below: an unknown name does not turn the result false, unlike a
            // missing '=' or a bad value.
            continue;
        }
        if (!good) {
            Log::Warning("Desktop SDK: bad value for '{}' ignored", name);
            // Entries already applied stay applied: "init=maybe;login=0" answers false, yet
            // loginSuccess is now false and initSuccess unchanged.
            ok = false;
        }
    }
    return ok;
}

}  // namespace plat
