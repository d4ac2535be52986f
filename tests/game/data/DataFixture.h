#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"

// A fresh data layer for one test: its own module registry with the real data-table module and event pool,
// the data modules under test, and tables made from fixture rows. A row names only the cells a case needs
// ("Id" included); every other cell keeps its default. Tables become real table files (held in memory) that
// the modules' own preload requests read; the profile module is created with its default profile.
class DataFixture {
public:
    using Cells = std::map<std::string, std::string>;

    DataFixture();
    ~DataFixture();
    DataFixture(const DataFixture&) = delete;
    DataFixture& operator=(const DataFixture&) = delete;

    // The table of row class `Row`, rows in the given order.
    template <class Row>
    void Table(std::initializer_list<Cells> rows) {
        std::vector<std::vector<std::uint8_t>> bodies;
        for (const auto& cells : rows) bodies.push_back(Encode<Row>(cells));
        WriteTable(Row::TableName, bodies);
    }

    // Adds the modules in this order, preloads them until all are ready and loads them.
    template <class... Modules>
    void Load() {
        (Add(std::make_unique<Modules>()), ...);
        LoadAdded(true);
    }
    // Adds and loads the modules without a preload: none of their tables exists.
    template <class... Modules>
    void LoadWithoutPreload() {
        (Add(std::make_unique<Modules>()), ...);
        LoadAdded(false);
    }

    // The two halves of Load, so that a case can take a table away in between.
    template <class... Modules>
    void Preload() {
        (Add(std::make_unique<Modules>()), ...);
        PreloadAdded();
    }
    void LoadPreloaded();
    // Writes the table of `Row` again and reloads `Module` (unload, preload, load), so that a case can
    // change design rows midway; the module's other tables are read again as they stand.
    template <class Row, class Module>
    void Reload(std::initializer_list<Cells> rows) {
        Table<Row>(rows);
        Reload(Get<Module>());
    }
    void Reload(Varnel::Data::DataBase& module);

    template <class Row>
    void DestroyTable() {
        DestroyTable(Row::TypeName);
    }

    template <class T>
    T& Get() {
        auto* module = Varnel::Data::DataBase::GetModule<T>();
        if (!module) throw plat::FrameworkException("module not added");
        return *module;
    }

    // Runs frames until `module` is ready or `frames` frames have passed.
    bool PreloadUntilReady(Varnel::Data::DataBase* module, int frames = 120);
    void RunFrames(int frames);

private:
    template <class Row>
    static std::vector<std::uint8_t> Encode(const Cells& cells) {
        Row row;
        CellSetter setter{cells};
        row.VisitCells(setter);
        setter.Finish(Row::TableName);
        return row.EncodeBody();
    }

    struct CellSetter {
        const Cells& cells;
        int used = 0;
        void operator()(const char* name, std::int32_t& value);
        void operator()(const char* name, std::int64_t& value);
        void operator()(const char* name, float& value);
        void operator()(const char* name, bool& value);
        void operator()(const char* name, std::string& value);
        void operator()(const char* name, std::vector<int>& value);
        const std::string* Find(const char* name);
        void Finish(const char* table) const;
    };

    void WriteTable(const std::string& tableName, const std::vector<std::vector<std::uint8_t>>& bodies);
    void Add(std::unique_ptr<::Data> module);
    void LoadAdded(bool preload);
    void PreloadAdded();
    void DestroyTable(const char* rowTypeName);

    struct State;
    std::vector<::Data*> m_preloaded;
    std::unique_ptr<State> m_state;
};
