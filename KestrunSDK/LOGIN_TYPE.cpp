/*
 * Maps each login type to a string literal, so the returned pointer stays valid and is never
 * freed.
 */
#include "KestrunSDK/LOGIN_TYPE.h"

namespace KestrunSDKNS {

const char* LoginTypeName(LOGIN_TYPE type) {
    switch (type) {
        case LOGIN_TYPE::DEVICE:
            return "DEVICE";
        case LOGIN_TYPE::FACEBOOK:
            return "FACEBOOK";
        case LOGIN_TYPE::GOOGLE_PLAY:
            return "GOOGLE_PLAY";
        case LOGIN_TYPE::GAME_CENTER:
            return "GAME_CENTER";
    }
    // Reached only by a value outside the enum, such as 7 from a cast.
    return "DEVICE";
}

}  // namespace KestrunSDKNS
