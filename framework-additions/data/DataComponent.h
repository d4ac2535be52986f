#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework-additions/data/DataItem.h"
#include "framework-additions/data/IDataManager.h"
#include "platform/engine/Component.h"

// The engine side of the data module (reached as GameEntry::Data()): holds the scene's list of data
// types, creates one object of each at start, registers them in list order and initialises them all.
class DataComponent : public plat::Component {
    PLAT_COMPONENT("DataComponent")
public:
    std::vector<DataItem> dataItems;

    int DataCount() const { return m_DataManager->DataCount(); }
    template <class T>
    T* GetData() const {
        return m_DataManager->GetData<T>();
    }
    ::Data* GetData(const std::string& name) const { return m_DataManager->GetData(name); }
    template <class T>
    bool HasData() const {
        return m_DataManager->HasData<T>();
    }
    bool HasData(const std::string& name) const { return m_DataManager->HasData(name); }
    std::vector<::Data*> GetAllData() const { return m_DataManager->GetAllData(); }
    void GetAllData(std::vector<::Data*>* results) const { m_DataManager->GetAllData(results); }
    template <class T>
    void AddData() {
        m_DataManager->AddData<T>();
    }
    void AddData(std::unique_ptr<::Data> data) { m_DataManager->AddData(std::move(data)); }
    template <class T>
    void RemoveData() {
        m_DataManager->RemoveData<T>();
    }
    void RemoveData(::Data* data) { m_DataManager->RemoveData(data); }
    void InitAllData() { m_DataManager->InitAllData(); }
    void PreLoadAllData() { m_DataManager->PreLoadAllData(); }
    void LoadAllData() { m_DataManager->LoadAllData(); }
    void UnLoadAllData() { m_DataManager->UnLoadAllData(); }

    IDataManager* Manager() const { return m_DataManager; }

    // What the start does: every listed type is resolved first; an unknown name is logged and thrown as
    // a FrameworkException naming it, with nothing registered. Otherwise all are created, registered in
    // list order and initialised.
    void CreateAllData();

    void Fields(plat::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    IDataManager* m_DataManager = nullptr;
};
