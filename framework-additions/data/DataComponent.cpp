/*
 * Turns the scene's list of type names into running data modules. Fields fills the list from the
 * template, Awake looks up the shared data manager, and Start then creates the objects and passes
 * their ownership to it. Awake has to come before Start, since creation throws without a manager.
 */
#include "framework-additions/data/DataComponent.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/framework/ModuleRegistry.h"

PLAT_REGISTER_COMPONENT(DataComponent);

void DataComponent::Awake() {
    if (auto* registry = plat::ModuleRegistry::Current()) m_DataManager = &registry->Get<IDataManager>();
    if (!m_DataManager) plat::Log::Fatal("Data manager is invalid.");
}

void DataComponent::Start() {
    plat::Log::Info("Data component starting with {} data types.", dataItems.size());
    CreateAllData();
}

void DataComponent::CreateAllData() {
    if (!m_DataManager) throw plat::FrameworkException("Data manager is invalid.");
    // Every name is checked before anything is made: one bad entry must not leave the game half set up,
    // it stops the start naming the entry.
    std::vector<std::string> unknown;
    for (const DataItem& item : dataItems) {
        plat::Log::Debug("dataTypeName: {}", item.dataTypeName);
        if (!plat::TypeRegistry::Has<::Data>(item.dataTypeName)) {
            plat::Log::Error("Can not find data type '{}'.", item.dataTypeName);
            unknown.push_back(item.dataTypeName);
        }
    }
    if (!unknown.empty()) throw plat::FrameworkException("Can not find data type '" + unknown.front() + "'.");

    // The objects collect here first: if one can't be made, the throw destroys those already made
    // and the manager has received none of them.
    std::vector<std::unique_ptr<::Data>> made;
    for (const DataItem& item : dataItems) {
        std::unique_ptr<::Data> data = plat::TypeRegistry::TryCreate<::Data>(item.dataTypeName);
        if (!data) {
            plat::Log::Error("Can not create data instance '{}'.", item.dataTypeName);
            throw plat::FrameworkException("Can not create data instance '" + item.dataTypeName + "'.");
        }
        made.push_back(std::move(data));
    }
    // The manager refuses a second object of the same type, so a type may be listed only once. All
    // are registered before the first Init, which can therefore look up the other modules.
    for (auto& data : made) m_DataManager->AddData(std::move(data));
    m_DataManager->InitAllData();
    plat::Log::Info("Data component started: {} data modules initialised.", m_DataManager->DataCount());
}

void DataComponent::Fields(plat::FieldVisitor& v) {
    v.Custom("dataItems", [this](const nlohmann::json& value, plat::TemplateReader&) {
        // A value that isn't an array is refused before the clear, so the present list survives
        // it.
        if (!value.is_array()) return false;
        dataItems.clear();
        for (const auto& entry : value) {
            DataItem item;
            if (entry.is_string()) {
                item.dataTypeName = entry.get<std::string>();
            } else if (entry.is_object()) {
                item.enable = entry.value("enable", true);
                item.dataTypeName = entry.value("dataTypeName", std::string());
            }
            // An entry that is neither a string nor an object is still added, with an empty name,
            // and left to the name check in CreateAllData.
            dataItems.push_back(std::move(item));
        }
        return true;
    });
    plat::Component::Fields(v);
}
