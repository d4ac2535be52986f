/*
 * Runs the data-table module against real files without the rest of the game. A test writes tables
 * under the content root or points at existing ones, requests loads through `tables`, then calls
 * RunUntil to step the registry. The success and failure events raised on the way land in one
 * `outcomes` list in order of arrival. `registry` holds the modules, and the raw pointers beside
 * it are shortcuts into it.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/datatable/LoadDataTableFailureEventArgs.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"

namespace datatable_test {

// A fresh module registry with the event pool and the data-table module over a temporary content root,
// recording every load event it sees.
class TableHarness {
public:
    struct Outcome {
        bool success;
        std::string assetName;
        std::string error;
        // The pointer given with the load request, as the event hands it back; tests compare it
        // and do not own it through here.
        void* userData;
    };

    // An empty root means a new temporary directory that the destructor removes; a given root is
    // used in place.
    explicit TableHarness(std::filesystem::path contentRoot = {}) {
        if (contentRoot.empty()) {
            std::random_device rd;
            m_temp = std::filesystem::temp_directory_path() / ("varnel_tables_" + std::to_string(rd()));
            std::filesystem::create_directories(m_temp);
            contentRoot = m_temp;
        }
        m_root = contentRoot;
        events = &registry.Get<plat::EventPool>();
        tables = &registry.Get<plat::DataTableManager>();
        tables->SetContentRoot(m_root.string());
        // Both handlers capture this, so the harness has to stay at one address while events can
        // still fire.
        events->Subscribe(plat::LoadDataTableSuccessEventArgs::EventId,
                          plat::EventHandler::Bind(this, "success", [this](void*, plat::GameEventArgs& e) {
                              auto& s = static_cast<plat::LoadDataTableSuccessEventArgs&>(e);
                              outcomes.push_back({true, s.DataTableAssetName(), "", s.UserData()});
                          }));
        events->Subscribe(
            plat::LoadDataTableFailureEventArgs::EventId,
            plat::EventHandler::Bind(this, "failure", [this](void*, plat::GameEventArgs& e) {
                auto& f = static_cast<plat::LoadDataTableFailureEventArgs&>(e);
                outcomes.push_back({false, f.DataTableAssetName(), f.ErrorMessage(), f.UserData()});
            }));
    }
    ~TableHarness() {
        // Done in the body because members die in reverse order: outcomes, which the handlers
        // write to, would be destroyed before registry.
        registry.Shutdown();
        // m_temp is set only when the constructor made the directory, so a caller's content root
        // is left alone.
        if (!m_temp.empty()) std::filesystem::remove_all(m_temp);
    }

    std::string WriteTable(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::string asset = "Assets/GameMain/DataTables/" + name + ".bytes";
        std::filesystem::create_directories(m_root / "Assets/GameMain/DataTables");
        std::ofstream out(m_root / asset, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return asset;
    }

    // Frames until `count` outcomes arrived (or a bound is hit).
    void RunUntil(std::size_t count, int maxFrames = 10) {
        // Returns quietly when the frames run out, so callers check outcomes.size() themselves.
        for (int i = 0; i < maxFrames && outcomes.size() < count; ++i) registry.Update(1.0f / 60, 1.0f / 60);
    }

    const std::filesystem::path& Root() const { return m_root; }

    plat::ModuleRegistry registry;
    plat::EventPool* events = nullptr;
    plat::DataTableManager* tables = nullptr;
    std::vector<Outcome> outcomes;

private:
    std::filesystem::path m_temp;
    std::filesystem::path m_root;
};

}  // namespace datatable_test
