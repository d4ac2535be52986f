/*
 * Pairs a success flag with a list of key and value texts; check isSuccess before using data.
 */
#pragma once

#include <vector>

#include "KestrunSDK/bean/OnlineParamPair.h"

// The SDK's remote configuration.
struct OnlineConfigResult {
    bool isSuccess = false;
    std::vector<OnlineParamPair> data;

    template <class V>
    void JsonFields(V& v) {
        v("isSuccess", isSuccess);
        v("data", data);
    }
};
