/*
 * Carries the account that BindTransferCode reports to its success handler, as a text id and a
 * 64-bit number.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KestrunSDKNS {

// Answer of binding a transfer code.
struct BindTransferCodeResult {
    std::string gameId;
    // Stays 0 until an answer fills it.
    std::int64_t gameAccountId = 0;

    BindTransferCodeResult() = default;
    BindTransferCodeResult(std::string gameId_, std::int64_t gameAccountId_) : gameId(std::move(gameId_)), gameAccountId(gameAccountId_) {}

    template <class V>
    void JsonFields(V& v) {
        v("gameId", gameId);
        v("gameAccountId", gameAccountId);
    }
};

}  // namespace KestrunSDKNS
