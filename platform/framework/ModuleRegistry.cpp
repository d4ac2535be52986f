/*
 * Keeps modules in two views: m_order owns them and fixes the update order, while m_byType holds
 * plain pointers for lookup. A request that finds nothing goes through MakeFromFactory and then
 * Insert. Shutdown stops modules but leaves them reachable; Clear frees them and opens the
 * registry again.
 */
#include "platform/framework/ModuleRegistry.h"

#include <algorithm>

#include "platform/core/MainLoop.h"

namespace plat {
namespace {
ModuleRegistry* g_current = nullptr;
}

ModuleRegistry::ModuleRegistry() {
    m_previous = g_current;
    g_current = this;
}

// Detaches first, so the loop can not call Update on modules that are being freed.
ModuleRegistry::~ModuleRegistry() {
    Detach();
    Clear();
    if (g_current == this) g_current = m_previous;
}

ModuleRegistry* ModuleRegistry::Current() {
    return g_current;
}

ModuleRegistry& ModuleRegistry::Require() {
    if (!g_current) throw FrameworkException("No module registry: the game is not running.");
    return *g_current;
}

// A function-local static is built on first use, so static initialisers in other source files can
// register in whatever order they run.
std::unordered_map<std::type_index, ModuleRegistry::Factory>& ModuleRegistry::GlobalFactories() {
    static std::unordered_map<std::type_index, Factory> factories;
    return factories;
}

FrameworkModule* ModuleRegistry::FindModule(std::type_index key) const {
    auto it = m_byType.find(key);
    return it == m_byType.end() ? nullptr : it->second;
}

// Null means no factory is known, and Get then tries default construction.
std::unique_ptr<FrameworkModule> ModuleRegistry::MakeFromFactory(std::type_index key) const {
    if (m_shuttingDown || m_shutDown) throw FrameworkException("Module registry is shut down.");
    if (auto it = m_factories.find(key); it != m_factories.end()) return it->second();
    auto& global = GlobalFactories();
    if (auto it = global.find(key); it != global.end()) return it->second();
    return nullptr;
}

void ModuleRegistry::Insert(std::type_index key, std::unique_ptr<FrameworkModule> module) {
    if (m_shuttingDown || m_shutDown) throw FrameworkException("Module registry is shut down.");
    auto slot = std::make_unique<Slot>(Slot{key, std::move(module), 0, m_sequence++});
    // Read once here; a priority that changes later does not move the module.
    slot->priority = slot->module->Priority();
    m_byType[key] = slot->module.get();
    // Higher priority first; equal priorities keep creation order.
    auto pos = std::find_if(m_order.begin(), m_order.end(),
                            [&](const std::unique_ptr<Slot>& s) { return s->priority < slot->priority; });
    m_order.insert(pos, std::move(slot));
}

void ModuleRegistry::Update(float elapsed, float realElapsed) {
    if (m_shutDown) return;
    // Modules made during this pass start with the next frame.
    std::vector<FrameworkModule*> now;
    now.reserve(m_order.size());
    for (auto& slot : m_order) now.push_back(slot->module.get());
    for (FrameworkModule* module : now) module->Update(elapsed, realElapsed);
}

void ModuleRegistry::Shutdown() {
    if (m_shutDown) return;
    // Set before the loop: a nested Shutdown returns at once, and Insert refuses modules that
    // would change m_order during the walk.
    m_shutDown = true;
    m_shuttingDown = true;
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) (*it)->module->Shutdown();
    m_shuttingDown = false;
}

void ModuleRegistry::Clear() {
    Shutdown();
    m_shuttingDown = true;
    // Freed in reverse as well: a later module may still point at an earlier one while it goes.
    while (!m_order.empty()) {
        // Unlisted before it is freed, so a lookup from its destructor gets null.
        m_byType.erase(m_order.back()->key);
        m_order.pop_back();
    }
    m_shuttingDown = false;
    m_shutDown = false;
}

void ModuleRegistry::Attach(MainLoop& loop) {
    Detach();
    m_loop = &loop;
    m_loopHandle = loop.AddPhaseHandler(FramePhase::Modules, "framework modules",
                                        [this](const FrameTime& t) { Update(t.elapsed, t.realElapsed); });
}

void ModuleRegistry::Detach() {
    // A loop that is no longer current is not touched, as it may be gone.
    if (m_loop && MainLoop::Current() == m_loop) m_loop->RemovePhaseHandler(m_loopHandle);
    m_loop = nullptr;
    m_loopHandle = 0;
}

}  // namespace plat
