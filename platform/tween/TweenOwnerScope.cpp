/*
 * Holds the current tween owner in one global that scopes set and restore, so they must end in
 * reverse order.
 */
#include "platform/tween/TweenOwnerScope.h"

namespace plat {

namespace {
const void* g_currentOwner = nullptr;
}

TweenOwnerScope::TweenOwnerScope(const void* owner) : m_previous(g_currentOwner) {
    g_currentOwner = owner;
}

TweenOwnerScope::~TweenOwnerScope() {
    g_currentOwner = m_previous;
}

const void* TweenOwnerScope::Current() {
    return g_currentOwner;
}

}  // namespace plat
