/*
 * Keeps one data object per concrete type and drives them all through init, preload, load, unload
 * and shutdown. Four containers must stay in step: a map for lookup by type, the order of
 * registration for searches by name, a list sorted by priority for the passes over all modules,
 * and the owning pointers. The info entries come from the reference pool and only point at the
 * data. The passes don't check the recorded status, so the caller has to make them in the right
 * order.
 */
#include "framework-additions/data/DataManager.h"

#include <algorithm>

#include "platform/framework/ModuleRegistry.h"

namespace {
// The game asks for the module by its interface.
const plat::ModuleFactoryRegistration<IDataManager, DataManager> s_factory;
}  // namespace

DataManager::DataInfo* DataManager::DataInfo::Create(::Data* data) {
    if (!data) throw plat::FrameworkException("Data is invalid.");
    DataInfo* info = plat::ReferencePool::Acquire<DataInfo>();
    info->m_Data = data;
    info->m_Status = DataStatus::None;
    info->m_Priority = 0;
    return info;
}

void DataManager::DataInfo::Clear() {
    m_Data = nullptr;
    m_Status = DataStatus::None;
    m_Priority = 0;
}

DataManager::~DataManager() {
    Shutdown();
}

::Data* DataManager::GetData(std::type_index type) const {
    auto it = m_dicDataInfos.find(type);
    return it == m_dicDataInfos.end() ? nullptr : it->second->m_Data;
}

::Data* DataManager::GetData(const std::string& name) const {
    if (name.empty()) throw plat::FrameworkException("Param data name invaild.");
    ::Data* found = nullptr;
    // Walks the order of registration rather than the map, whose order says nothing about it, so
    // that the result for a repeated name is predictable.
    for (const std::type_index& type : m_dictionaryOrder) {
        ::Data* data = m_dicDataInfos.at(type)->m_Data;
        if (data->Name() == name) found = data;  // the last match wins
    }
    return found;
}

bool DataManager::HasData(const std::string& name) const {
    for (const std::type_index& type : m_dictionaryOrder)
        if (m_dicDataInfos.at(type)->m_Data->Name() == name) return true;
    return false;
}

std::vector<::Data*> DataManager::GetAllData() const {
    std::vector<::Data*> all;
    GetAllData(&all);
    return all;
}

void DataManager::GetAllData(std::vector<::Data*>* results) const {
    if (!results) throw plat::FrameworkException("Results is invalid.");
    results->clear();
    for (DataInfo* info : m_linkedListDataInfos) results->push_back(info->m_Data);
}

void DataManager::AddData(std::unique_ptr<::Data> data, int priority) {
    if (!data) throw plat::FrameworkException("Can not add null data");
    // Taken from the object itself, so the key is the concrete class although the pointer is to
    // the base.
    std::type_index type(typeid(*data));
    Register(type, std::move(data), priority);
}

void DataManager::AddDataOfType(std::type_index type, const std::string& typeName,
                                std::unique_ptr<::Data> (*make)(), int priority) {
    // Checked before make runs, so a duplicate is refused without constructing a second object.
    if (m_dicDataInfos.count(type))
        throw plat::FrameworkException("Data Type '" + typeName + "' is already exist.");
    std::unique_ptr<::Data> data = make();
    if (!data) throw plat::FrameworkException("Can not create data '" + typeName + "'.");
    Register(type, std::move(data), priority);
}

void DataManager::Register(std::type_index type, std::unique_ptr<::Data> data, int priority) {
    if (m_dicDataInfos.count(type))
        throw plat::FrameworkException("Data Type '" + data->Name() + "' is already exist.");
    DataInfo* info = DataInfo::Create(data.get());
    info->m_Priority = priority;
    m_dicDataInfos.emplace(type, info);
    m_dictionaryOrder.push_back(type);
    // Before the first entry of a lower priority, else at the end.
    auto pos = std::find_if(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end(),
                            [&](DataInfo* other) { return other->m_Priority < priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes between the 5 and the first 0, and a new 0
    // goes to the end, so equal priorities keep their order of registration.
    m_linkedListDataInfos.insert(pos, info);
    m_owned.push_back(std::move(data));
}

void DataManager::Unregister(std::type_index type) {
    auto it = m_dicDataInfos.find(type);
    DataInfo* info = it->second;
    ::Data* data = info->m_Data;
    m_dicDataInfos.erase(it);
    m_dictionaryOrder.erase(std::find(m_dictionaryOrder.begin(), m_dictionaryOrder.end(), type));
    m_linkedListDataInfos.remove(info);
    // The data pointer was copied out above because the entry must not be used once it is back in
    // the pool; the object itself is destroyed last.
    plat::ReferencePool::Release(info);
    std::erase_if(m_owned, [data](const std::unique_ptr<::Data>& owned) { return owned.get() == data; });
}

void DataManager::RemoveData(std::type_index type, const std::string& typeName) {
    auto it = m_dicDataInfos.find(type);
    if (it == m_dicDataInfos.end())
        throw plat::FrameworkException("Data Type '" + typeName + "' is not exist.");
    ::Data* data = it->second->m_Data;
    // Both calls come while the module is still registered, so it can be found through the manager
    // as it winds down.
    data->Unload();
    data->Shutdown();
    Unregister(type);
}

void DataManager::RemoveData(::Data* data) {
    if (!data) throw plat::FrameworkException("Data is invalid.");
    std::type_index type(typeid(*data));
    auto it = m_dicDataInfos.find(type);
    if (it == m_dicDataInfos.end())
        throw plat::FrameworkException("Data Type '" + data->Name() + "' is not exist.");
    // Another object of the same type would match the key, so the address is compared too;
    // otherwise the registered module would be removed in its place.
    if (it->second->m_Data != data)
        throw plat::FrameworkException("Data '" + data->Name() + "' is not the same instance.");
    RemoveData(type, data->Name());
}

// The passes run over this copy, so a module registered from inside a callback doesn't join the
// pass under way.
std::vector<DataManager::DataInfo*> DataManager::Snapshot() const {
    return std::vector<DataInfo*>(m_linkedListDataInfos.begin(), m_linkedListDataInfos.end());
}

void DataManager::InitAllData() {
    for (DataInfo* info : Snapshot()) {
        info->m_Data->Init();
        // Set after the call: if Init throws, the status stays as it was and the modules further
        // down the list aren't reached.
        info->m_Status = DataStatus::Inited;
    }
}

void DataManager::PreLoadAllData() {
    for (DataInfo* info : Snapshot()) {
        info->m_Data->Preload();
        info->m_Status = DataStatus::Preloaded;
    }
}

void DataManager::LoadAllData() {
    for (DataInfo* info : Snapshot()) {
        info->m_Data->Load();
        info->m_Status = DataStatus::Loaded;
    }
}

void DataManager::UnLoadAllData() {
    for (DataInfo* info : Snapshot()) {
        info->m_Data->Unload();
        info->m_Status = DataStatus::Unloaded;
    }
}

void DataManager::Shutdown() {
    std::vector<DataInfo*> all = Snapshot();
    // Runs the list backwards, so the lowest priority shuts down first. The objects and the
    // lookups stay in place until the last of these calls has returned.
    for (auto it = all.rbegin(); it != all.rend(); ++it) (*it)->m_Data->Shutdown();
    for (DataInfo* info : all) plat::ReferencePool::Release(info);
    m_dicDataInfos.clear();
    m_linkedListDataInfos.clear();
    m_dictionaryOrder.clear();
    // The last registered goes first, in every run alike.
    while (!m_owned.empty()) m_owned.pop_back();
}
