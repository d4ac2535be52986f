#pragma once

#include <list>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework-additions/data/IDataManager.h"
#include "platform/core/ReferencePool.h"

// The added data module: one data object per type, kept in priority order (higher first, equal
// priorities in registration order), driven through Init, Preload, Load and Unload over all objects in
// that order, and shut down in the reverse order.
class DataManager : public IDataManager {
public:
    static constexpr int DefaultPriority = 0;

    enum class DataStatus { None = 0, Inited = 1, Preloaded = 2, Loaded = 3, Unloaded = 4 };

    // One registry entry, pooled.
    class DataInfo : public plat::IReference {
    public:
        static DataInfo* Create(::Data* data);
        void Clear() override;
        ::Data* m_Data = nullptr;
        DataStatus m_Status = DataStatus::None;
        int m_Priority = 0;
    };

    ~DataManager() override;

    int Priority() const override { return plat::ModulePriority::Data; }
    void Update(float, float) override {}
    void Shutdown() override;

    int DataCount() const override { return static_cast<int>(m_linkedListDataInfos.size()); }
    using IDataManager::GetData;
    ::Data* GetData(const std::string& name) const override;
    using IDataManager::HasData;
    bool HasData(const std::string& name) const override;
    std::vector<::Data*> GetAllData() const override;
    void GetAllData(std::vector<::Data*>* results) const override;

    using IDataManager::AddData;
    void AddData(std::unique_ptr<::Data> data) override { AddData(std::move(data), DefaultPriority); }
    void AddData(std::unique_ptr<::Data> data, int priority);
    template <class T>
    void AddData(int priority) {
        AddDataOfType(
            std::type_index(typeid(T)), ::Data::TypeNameOf(typeid(T)),
            [] { return std::unique_ptr<::Data>(new T()); }, priority);
    }
    using IDataManager::RemoveData;
    void RemoveData(::Data* data) override;

    void InitAllData() override;
    void PreLoadAllData() override;
    void LoadAllData() override;
    void UnLoadAllData() override;

protected:
    ::Data* GetData(std::type_index type) const override;
    void AddDataOfType(std::type_index type, const std::string& typeName,
                       std::unique_ptr<::Data> (*make)()) override {
        AddDataOfType(type, typeName, make, DefaultPriority);
    }
    void AddDataOfType(std::type_index type, const std::string& typeName, std::unique_ptr<::Data> (*make)(),
                       int priority);
    void RemoveData(std::type_index type, const std::string& typeName) override;

private:
    void Register(std::type_index type, std::unique_ptr<::Data> data, int priority);
    void Unregister(std::type_index type);
    // Fan-outs walk a copy, so that a data object may add or remove others while it runs.
    std::vector<DataInfo*> Snapshot() const;

    std::unordered_map<std::type_index, DataInfo*> m_dicDataInfos;
    std::list<DataInfo*> m_linkedListDataInfos;
    std::vector<std::type_index> m_dictionaryOrder;  // insertion order, for lookups by name
    std::vector<std::unique_ptr<::Data>> m_owned;    // in registration order
};
