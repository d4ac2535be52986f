/*
 * Holds the account ids, login type and new-account flag handed to the success handler of
 * autoLoginAsync, with JsonFields tying each member to its JSON key.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KestrunSDKNS {

// Answer of the automatic login. Its ids are account data: never log them.
struct AutoLoginResult {
    std::string gameId;
    std::int64_t gameAccountId = 0;
    std::string saveGameId;
    std::int64_t saveId = 0;
    std::string loginType;
    bool isNew = false;

    AutoLoginResult() = default;
    // The two 64-bit ids are the second and fourth arguments, each after its text id; swapping
    // them still compiles, so keep the order in mind.
    AutoLoginResult(std::string gameId_, std::int64_t gameAccountId_, std::string saveGameId_, std::int64_t saveId_, std::string loginType_, bool isNew_) : gameId(std::move(gameId_)), gameAccountId(gameAccountId_), saveGameId(std::move(saveGameId_)), saveId(saveId_), loginType(std::move(loginType_)), isNew(isNew_) {}

    template <class V>
    void JsonFields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
        v("saveGameId", saveGameId);
        v("saveId", saveId);
        v("loginType", loginType);
        v("isNew", isNew);
    }
};

}  // namespace KestrunSDKNS
