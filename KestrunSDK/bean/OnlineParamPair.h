/*
 * Holds one key and value, both as text, so numbers need parsing.
 */
#pragma once

#include <string>

// One remote-configuration pair.
struct OnlineParamPair {
    std::string key;
    std::string value;

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("value", value);
    }
};
