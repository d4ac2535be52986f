#pragma once

#include "platform/engine/Component.h"

namespace plat {
class BaseModule;
class ConfigManager;
class DataNodeModule;
class DataTableManager;
class DebuggerModule;
class DownloadModule;
class EntityModule;
class EventPool;
class FileSystemModule;
class FsmManager;
class LocalizationModule;
class NetworkModule;
class ObjectPoolManager;
class ProcedureManager;
class ResourceModule;
class SceneModule;
class SettingManager;
class SoundModule;
class UIModule;
class WebRequestModule;
}  // namespace plat

class DataComponent;

namespace Varnel {

class BuiltinDataComponent;
class ItemComponent;

// The entry component: when it starts it looks every framework module and the three added components
// up once and keeps them in static accessors, so nothing searches for them later. All null until then.
// The twenty framework modules come from the current module registry (made on first request); the
// three added components from the entry object itself (a missing one stays null).
class GameEntry : public plat::Component {
    PLAT_COMPONENT("Varnel.GameEntry")
public:
    static plat::BaseModule* Base() { return s_Base; }
    static plat::ConfigManager* Config() { return s_Config; }
    static plat::DataNodeModule* DataNode() { return s_DataNode; }
    static plat::DataTableManager* DataTable() { return s_DataTable; }
    static plat::DebuggerModule* Debugger() { return s_Debugger; }
    static plat::DownloadModule* Download() { return s_Download; }
    static plat::EntityModule* Entity() { return s_Entity; }
    static plat::EventPool* Event() { return s_Event; }
    static plat::FileSystemModule* FileSystem() { return s_FileSystem; }
    static plat::FsmManager* Fsm() { return s_Fsm; }
    static plat::LocalizationModule* Localization() { return s_Localization; }
    static plat::NetworkModule* Network() { return s_Network; }
    static plat::ObjectPoolManager* ObjectPool() { return s_ObjectPool; }
    static plat::ProcedureManager* Procedure() { return s_Procedure; }
    static plat::ResourceModule* Resource() { return s_Resource; }
    static plat::SceneModule* Scene() { return s_Scene; }
    static plat::SettingManager* Setting() { return s_Setting; }
    static plat::SoundModule* Sound() { return s_Sound; }
    static plat::UIModule* UI() { return s_UI; }
    static plat::WebRequestModule* WebRequest() { return s_WebRequest; }
    static BuiltinDataComponent* BuiltinData() { return s_BuiltinData; }
    static ItemComponent* Item() { return s_Item; }
    static ::DataComponent* Data() { return s_Data; }

protected:
    void Start() override;
    // The accessors go back to null with the entry object, so that nothing reaches freed modules.
    void OnDestroy() override;

private:
    static void InitBuiltinComponents();
    void InitCustomComponents();
    static void ClearAll();

    static inline plat::BaseModule* s_Base = nullptr;
    static inline plat::ConfigManager* s_Config = nullptr;
    static inline plat::DataNodeModule* s_DataNode = nullptr;
    static inline plat::DataTableManager* s_DataTable = nullptr;
    static inline plat::DebuggerModule* s_Debugger = nullptr;
    static inline plat::DownloadModule* s_Download = nullptr;
    static inline plat::EntityModule* s_Entity = nullptr;
    static inline plat::EventPool* s_Event = nullptr;
    static inline plat::FileSystemModule* s_FileSystem = nullptr;
    static inline plat::FsmManager* s_Fsm = nullptr;
    static inline plat::LocalizationModule* s_Localization = nullptr;
    static inline plat::NetworkModule* s_Network = nullptr;
    static inline plat::ObjectPoolManager* s_ObjectPool = nullptr;
    static inline plat::ProcedureManager* s_Procedure = nullptr;
    static inline plat::ResourceModule* s_Resource = nullptr;
    static inline plat::SceneModule* s_Scene = nullptr;
    static inline plat::SettingManager* s_Setting = nullptr;
    static inline plat::SoundModule* s_Sound = nullptr;
    static inline plat::UIModule* s_UI = nullptr;
    static inline plat::WebRequestModule* s_WebRequest = nullptr;
    static inline BuiltinDataComponent* s_BuiltinData = nullptr;
    static inline ItemComponent* s_Item = nullptr;
    static inline ::DataComponent* s_Data = nullptr;
    static inline GameEntry* s_Owner = nullptr;
};

}  // namespace Varnel
