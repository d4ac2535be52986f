#pragma once

#include <string>

namespace KestrunSDKNS {

// Marks code elements whose names are a wire format and stay exactly as written.
struct DoNotRename {};

// Platform logins; the SDK receives the member's name as text.
enum class LOGIN_TYPE { DEVICE = 0, FACEBOOK = 1, GOOGLE_PLAY = 2, GAME_CENTER = 3 };

const char* LoginTypeName(LOGIN_TYPE type);

struct LOGIN_TYPE_HELPER {
    // The platform login of this device kind.
    static LOGIN_TYPE GetLoginTypeWithSyste() { return LOGIN_TYPE::GOOGLE_PLAY; }
};

}  // namespace KestrunSDKNS
