/*
 * Fills the static pointers behind the accessors when the component starts and nulls them when it
 * is destroyed. Start takes the framework modules from the current registry first, then the added
 * components from its own object, and last records itself as the owner. The pointers are shared by
 * the whole class, so the latest entry to start decides what they hold, and the recorded owner
 * decides whose destruction may clear them. They only refer to their targets: nothing is deleted
 * through them.
 */
#include "GameMain/Scripts/Base/GameEntry.h"

#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"
#include "framework-additions/data/DataComponent.h"
#include "framework-additions/item/ItemComponent.h"
#include "platform/core/Log.h"
#include "platform/framework/BaseModule.h"
#include "platform/framework/DataNodeModule.h"
#include "platform/framework/DebuggerModule.h"
#include "platform/framework/DownloadModule.h"
#include "platform/framework/FileSystemModule.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/NetworkModule.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/datatable/DataTableManager.h"
#include "platform/framework/entity/EntityModule.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/fsm/FsmManager.h"
#include "platform/framework/fsm/ProcedureManager.h"
#include "platform/framework/localization/LocalizationModule.h"
#include "platform/framework/objectpool/ObjectPoolManager.h"
#include "platform/framework/resource/ResourceModule.h"
#include "platform/framework/scene/SceneModule.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/framework/web/WebRequestModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(GameEntry);

void GameEntry::Start() {
    plat::Log::Info("Game entry starting.");
    InitBuiltinComponents();
    InitCustomComponents();
    // Set last, and taken over by any entry that starts later, so an older entry can no longer
    // clear what the newer one filled in.
    s_Owner = this;
    plat::Log::Info("Game entry started: {} framework modules, built-in data {}, item {}, data {}.",
                    plat::ModuleRegistry::Require().ModuleCount(), s_BuiltinData ? "found" : "missing",
                    s_Item ? "found" : "missing", s_Data ? "found" : "missing");
}

void GameEntry::InitBuiltinComponents() {
    // In the documented order (alphabetical), the order in which the modules are made.
    plat::ModuleRegistry& modules = plat::ModuleRegistry::Require();
    // Get answers a reference, so none of these pointers is null from here until ClearAll. A
    // module asked for earlier, as the launcher does with ResourceModule, already exists and only
    // has its address taken.
    s_Base = &modules.Get<plat::BaseModule>();
    s_Config = &modules.Get<plat::ConfigManager>();
    s_DataNode = &modules.Get<plat::DataNodeModule>();
    s_DataTable = &modules.Get<plat::DataTableManager>();
    s_Debugger = &modules.Get<plat::DebuggerModule>();
    s_Download = &modules.Get<plat::DownloadModule>();
    s_Entity = &modules.Get<plat::EntityModule>();
    s_Event = &modules.Get<plat::EventPool>();
    s_FileSystem = &modules.Get<plat::FileSystemModule>();
    s_Fsm = &modules.Get<plat::FsmManager>();
    s_Localization = &modules.Get<plat::LocalizationModule>();
    s_Network = &modules.Get<plat::NetworkModule>();
    s_ObjectPool = &modules.Get<plat::ObjectPoolManager>();
    s_Procedure = &modules.Get<plat::ProcedureManager>();
    s_Resource = &modules.Get<plat::ResourceModule>();
    s_Scene = &modules.Get<plat::SceneModule>();
    s_Setting = &modules.Get<plat::SettingManager>();
    s_Sound = &modules.Get<plat::SoundModule>();
    s_UI = &modules.Get<plat::UIModule>();
    s_WebRequest = &modules.Get<plat::WebRequestModule>();
}

// Not static like the method above, because it searches the object this component sits on. Callers
// must allow for null: a headless battle world adds neither the built-in data nor the item
// component.
void GameEntry::InitCustomComponents() {
    s_BuiltinData = GetComponent<BuiltinDataComponent>();
    s_Item = GetComponent<ItemComponent>();
    s_Data = GetComponent<::DataComponent>();
}

void GameEntry::OnDestroy() {
    // If entry A starts and then entry B, destroying A changes nothing and destroying B nulls
    // everything. An entry destroyed before its Start is not the owner either.
    if (s_Owner == this) ClearAll();
}

// Every pointer set by the two Init methods needs its line here, otherwise its accessor would go
// on answering an object that is gone.
void GameEntry::ClearAll() {
    s_Base = nullptr;
    s_Config = nullptr;
    s_DataNode = nullptr;
    s_DataTable = nullptr;
    s_Debugger = nullptr;
    s_Download = nullptr;
    s_Entity = nullptr;
    s_Event = nullptr;
    s_FileSystem = nullptr;
    s_Fsm = nullptr;
    s_Localization = nullptr;
    s_Network = nullptr;
    s_ObjectPool = nullptr;
    s_Procedure = nullptr;
    s_Resource = nullptr;
    s_Scene = nullptr;
    s_Setting = nullptr;
    s_Sound = nullptr;
    s_UI = nullptr;
    s_WebRequest = nullptr;
    s_BuiltinData = nullptr;
    s_Item = nullptr;
    s_Data = nullptr;
    s_Owner = nullptr;
}

}  // namespace Varnel
