/*
 * Runs the data modules under test on table files held in memory. WriteTable stores encoded rows
 * under an asset path, and the reader installed by the constructor hands those bytes out when a
 * preload asks for them. Added modules wait in a list until a load takes them, and frames are run
 * by hand while their tables come in. Tables therefore have to be written before the modules that
 * read them are preloaded.
 */
#include "game/data/DataFixture.h"

#include <gtest/gtest.h>

#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/datatable/DataTableText.h"
#include "platform/framework/datatable/DataTableWriter.h"
#include "platform/framework/event/EventPool.h"

// Complete only in this .cpp, which is why the constructor and destructor are defined here and not
// in the header.
struct DataFixture::State {
    plat::ModuleRegistry registry;
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<::Data*> added;  // not loaded yet
};

DataFixture::DataFixture() : m_state(std::make_unique<State>()) {
    m_state->registry.Get<plat::EventPool>();
    m_state->registry.Get<IDataManager>();
    auto& tables = m_state->registry.Get<plat::DataTableManager>();
    // The map is searched at the time of each read, so tables written after construction are
    // found. The plain pointer stays valid because State sits on the heap and does not move.
    tables.SetFileReader([state = m_state.get()](const std::string& asset, std::vector<std::uint8_t>& bytes,
                                                 std::string& error) {
        auto it = state->files.find(asset);
        if (it == state->files.end()) {
            error = "No such file: " + asset;
            return false;
        }
        // A copy, so the stored file can be read again on a reload.
        bytes = it->second;
        return true;
    });
}

// The registry shuts the data module down, and with it every module in reverse order.
DataFixture::~DataFixture() = default;

void DataFixture::WriteTable(const std::string& tableName,
                             const std::vector<std::vector<std::uint8_t>>& bodies) {
    plat::DataTableWriter writer;
    for (const auto& body : bodies) writer.WriteRow(body);
    // Writing the same table again replaces its file; Reload with new rows depends on that.
    m_state->files[Varnel::DataTableExtension::GetDataTableAsset(tableName, true)] = writer.Take();
}

void DataFixture::Add(std::unique_ptr<::Data> module) {
    ::Data* raw = module.get();
    m_state->registry.Get<IDataManager>().AddData(std::move(module));
    raw->Init();
    // The profile module keeps its default profile: it reads and writes no save file here.
    if (!dynamic_cast<Varnel::Data::DataPlayer*>(raw)) m_state->added.push_back(raw);
}

void DataFixture::LoadAdded(bool preload) {
    // The list is emptied before anything can throw, so a module whose Load fails is not loaded
    // again by the next call on the same fixture.
    auto added = std::move(m_state->added);
    m_state->added.clear();
    if (preload) {
        for (::Data* module : added) module->Preload();
        for (::Data* module : added) {
            EXPECT_TRUE(PreloadUntilReady(static_cast<Varnel::Data::DataBase*>(module)))
                << typeid(*module).name() << " did not get its tables";
        }
    }
    // Loads run in the order the modules were added, so one that reads another's data in Load has
    // to come after it. A failed wait above does not stop this step, since EXPECT_TRUE only
    // records the failure.
    for (::Data* module : added) module->Load();
}

void DataFixture::PreloadAdded() {
    auto added = std::move(m_state->added);
    m_state->added.clear();
    for (::Data* module : added) module->Preload();
    for (::Data* module : added) {
        EXPECT_TRUE(PreloadUntilReady(static_cast<Varnel::Data::DataBase*>(module)))
            << typeid(*module).name() << " did not get its tables";
        m_preloaded.push_back(module);
    }
}

void DataFixture::LoadPreloaded() {
    auto preloaded = std::move(m_preloaded);
    m_preloaded.clear();
    for (::Data* module : preloaded) module->Load();
}

void DataFixture::Reload(Varnel::Data::DataBase& module) {
    module.Unload();
    module.Preload();
    EXPECT_TRUE(PreloadUntilReady(&module)) << typeid(module).name() << " did not get its tables again";
    module.Load();
}

void DataFixture::DestroyTable(const char* rowTypeName) {
    m_state->registry.Get<plat::DataTableManager>().DestroyDataTable(rowTypeName);
}

bool DataFixture::PreloadUntilReady(Varnel::Data::DataBase* module, int frames) {
    // Readiness is tested before each frame, so a module that is already ready costs none. The
    // default of 120 frames is two seconds of simulated time.
    for (int i = 0; i < frames && !module->IsPreloadReady(); ++i) RunFrames(1);
    return module->IsPreloadReady();
}

void DataFixture::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) m_state->registry.Update(1.f / 60, 1.f / 60);
}

const std::string* DataFixture::CellSetter::Find(const char* name) {
    auto it = cells.find(name);
    if (it == cells.end()) return nullptr;
    ++used;
    return &it->second;
}

void DataFixture::CellSetter::Finish(const char* table) const {
    // A misspelt column is not asked for by the row: with cells Id and Atk on a row that only
    // knows Id, used is 1 against a size of 2 and this throws.
    if (used != static_cast<int>(cells.size())) {
        throw plat::FrameworkException(std::string("a fixture row of ") + table +
                                       " names a column it does not have");
    }
}

namespace {
void Check(bool parsed, const char* name, const std::string& text) {
    if (!parsed)
        throw plat::FrameworkException(std::string("fixture cell ") + name + " '" + text +
                                       "' does not parse");
}
}  // namespace

void DataFixture::CellSetter::operator()(const char* name, std::int32_t& value) {
    // A cell that is not named leaves value untouched, which keeps the row's default.
    if (const auto* text = Find(name)) Check(plat::DataTableText::ParseInt32(*text, value), name, *text);
}
void DataFixture::CellSetter::operator()(const char* name, std::int64_t& value) {
    if (const auto* text = Find(name)) Check(plat::DataTableText::ParseInt64(*text, value), name, *text);
}
void DataFixture::CellSetter::operator()(const char* name, float& value) {
    if (const auto* text = Find(name)) Check(plat::DataTableText::ParseFloat(*text, value), name, *text);
}
void DataFixture::CellSetter::operator()(const char* name, bool& value) {
    if (const auto* text = Find(name)) Check(plat::DataTableText::ParseBool(*text, value), name, *text);
}
void DataFixture::CellSetter::operator()(const char* name, std::string& value) {
    if (const auto* text = Find(name)) value = *text;
}
void DataFixture::CellSetter::operator()(const char* name, std::vector<int>& value) {
    if (const auto* text = Find(name))
        Check(plat::DataTableText::ParseInt32Array(*text, value, true), name, *text);
}
