#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace KestrunSDKNS {

// A failure answer: the SDK's code and message.
struct State {
    std::int32_t code = 0;
    std::string msg;

    State() = default;
    State(std::int32_t code_, std::string msg_) : code(code_), msg(std::move(msg_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("code", code);
        v("msg", msg);
    }
};

}  // namespace KestrunSDKNS
