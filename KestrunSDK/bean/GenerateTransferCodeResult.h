#pragma once

#include <string>
#include <utility>

namespace KestrunSDKNS {

// A new transfer code. It moves the account to another device: never log it.
struct GenerateTransferCodeResult {
    std::string transferCode;

    GenerateTransferCodeResult() = default;
    GenerateTransferCodeResult(std::string transferCode_) : transferCode(std::move(transferCode_)) {}

    template <class V>
    void JsonFields(V& v) {
        v("transferCode", transferCode);
    }
};

}  // namespace KestrunSDKNS
