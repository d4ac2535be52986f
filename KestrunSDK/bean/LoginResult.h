#pragma once

#include <cstdint>
#include <string>

namespace KestrunSDKNS {

// Answer of a typed login. `sessionToken` is a secret: never log it.
struct LoginResult {
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    std::string sessionToken;
    bool isNew = false;

    template <class V>
    void JsonFields(V& v) {
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("sessionToken", sessionToken);
        v("isNew", isNew);
    }
};

}  // namespace KestrunSDKNS
