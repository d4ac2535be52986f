/*
 * Holds one set of names for the whole program, starting from the defaults until Set replaces it.
 */
#include "platform/core/AppIdentity.h"

namespace plat {

namespace {
AppIdentity::Names& Current() {
    static AppIdentity::Names names;
    return names;
}
}  // namespace

void AppIdentity::Set(Names names) {
    Current() = std::move(names);
}

const AppIdentity::Names& AppIdentity::Get() {
    return Current();
}

}  // namespace plat
