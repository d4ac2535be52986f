/*
 * Has the same two fields as State but is its own type, which keeps the success and failure
 * handlers of SignOut apart.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KestrunSDKNS {

// Answer of a sign-out.
struct SignOutResult {
    std::int32_t code = 0;
    std::string msg;

    SignOutResult() = default;
    SignOutResult(std::int32_t code_, std::string msg_) : code(code_), msg(std::move(msg_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

}  // namespace KestrunSDKNS
