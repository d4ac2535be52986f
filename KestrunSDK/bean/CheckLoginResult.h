/*
 * Holds what checkLoginAsync hands to its success handler: the same fields as AutoLoginResult
 * except isNew, so this answer does not tell a new account from an old one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KestrunSDKNS {

// Answer of the login check.
struct CheckLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;

    CheckLoginResult() = default;
    // Text and number ids alternate, gameId with gameAccountId, then saveGameId with saveId.
    CheckLoginResult(std::string gameId_, std::int64_t gameAccountId_, std::string saveGameId_, std::int64_t saveId_, std::string loginType_) : gameId(std::move(gameId_)), gameAccountId(gameAccountId_), saveGameId(std::move(saveGameId_)), saveId(saveId_), loginType(std::move(loginType_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
    }
};

}  // namespace KestrunSDKNS
