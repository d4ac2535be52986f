#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework-additions/data/Data.h"
#include "platform/core/FrameworkException.h"
#include "platform/framework/FrameworkModule.h"

// The data module as the game sees it (obtained from the module registry by this interface).
class IDataManager : public plat::FrameworkModule {
public:
    virtual int DataCount() const = 0;

    template <class T>
    T* GetData() const {
        ::Data* found = GetData(std::type_index(typeid(T)));
        if (!found)
            throw plat::FrameworkException("Data Type '" + ::Data::TypeNameOf(typeid(T)) + "' is not exist.");
        return static_cast<T*>(found);
    }
    // Throws for an empty name; null when no object has that name.
    virtual ::Data* GetData(const std::string& name) const = 0;
    template <class T>
    bool HasData() const {
        return GetData(std::type_index(typeid(T))) != nullptr;
    }
    virtual bool HasData(const std::string& name) const = 0;
    virtual std::vector<::Data*> GetAllData() const = 0;
    // Throws for a null list.
    virtual void GetAllData(std::vector<::Data*>* results) const = 0;

    template <class T>
    void AddData() {
        AddDataOfType(std::type_index(typeid(T)), ::Data::TypeNameOf(typeid(T)),
                      [] { return std::unique_ptr<::Data>(new T()); });
    }
    // The manager owns what it is given. A second object of a registered type throws and is dropped.
    virtual void AddData(std::unique_ptr<::Data> data) = 0;

    template <class T>
    void RemoveData() {
        RemoveData(std::type_index(typeid(T)), ::Data::TypeNameOf(typeid(T)));
    }
    virtual void RemoveData(::Data* data) = 0;

    virtual void InitAllData() = 0;
    virtual void PreLoadAllData() = 0;
    virtual void LoadAllData() = 0;
    virtual void UnLoadAllData() = 0;

protected:
    // Null when not registered.
    virtual ::Data* GetData(std::type_index type) const = 0;
    virtual void AddDataOfType(std::type_index type, const std::string& typeName,
                               std::unique_ptr<::Data> (*make)()) = 0;
    virtual void RemoveData(std::type_index type, const std::string& typeName) = 0;
};
