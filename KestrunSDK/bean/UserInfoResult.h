#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "KestrunSDK/bean/PlatformAccountInfo.h"

namespace KestrunSDKNS {

// The account and its linked platform logins (bind, unbind and user-info answers).
struct UserInfoResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::vector<PlatformAccountInfo> loginInfo;

    template <class V>
    void JsonFields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginInfo", loginInfo);
    }
};

}  // namespace KestrunSDKNS
