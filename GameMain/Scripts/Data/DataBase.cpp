/*
 * Carries a data module from preload to load. Each requested asset gets a false flag in
 * loadedFlag; its completion event sets the flag or records a failure, and IsPreloadReady reads
 * the flags. Waiting modules sit in a linked list, and one shared handler per event and pool finds
 * the module named by the event's user data. Load ends the waiting, so later completions are not
 * recorded. Handlers added through Subscribe last until UnSubscribe or Unload. Helpers at the end
 * turn sound names into enum values and reach the player profile.
 */
#include "GameMain/Scripts/Data/DataBase.h"

#include <iterator>

#include "GameMain/Scripts/Data/CellText.h"

#if __has_include("GameMain/Scripts/Data/Player/DataPlayer.h")
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
// Selects between the real player accessors and the empty ones at the end, so this source builds
// with or without that header.
#define VARNEL_HAVE_DATA_PLAYER 1
#endif
#include "GameMain/Scripts/Data/Player/UserData.h"
#include "GameMain/Scripts/DataTable/DataTableExtension.h"
#include "platform/core/Log.h"
#include "platform/framework/ModuleRegistry.h"
#include "platform/framework/config/ConfigManager.h"
#include "platform/framework/config/LoadConfigFailureEventArgs.h"
#include "platform/framework/config/LoadConfigSuccessEventArgs.h"
#include "platform/framework/datatable/LoadDataTableFailureEventArgs.h"
#include "platform/framework/datatable/LoadDataTableSuccessEventArgs.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/LocalizationEvents.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel::Data {

namespace {

// Fetched from the registry at each use and not stored, because the pool may be replaced between
// calls.
plat::EventPool& Events() {
    return plat::ModuleRegistry::Require().Get<plat::EventPool>();
}

// The members of EnumSound from 2001 on, in value order.
const char* const kSoundNames[] = {
    "BGM0",
    "BGM1",
    "Sound_UI_BallDrop",
    "Sound_UI_BallGet",
    "Sound_UI_BallMulti",
    "Sound_UI_DrawReward",
    "Sound_UI_DrawStart",
    "Sound_UI_GearLvup",
    "Sound_UI_HeroLvup",
    "Sound_UI_Lose",
    "Sound_UI_Merge",
    "Sound_UI_RewardSingle",
    "Sound_UI_RewardToBag",
    "Sound_UI_SelectBuff",
    "Sound_UI_SkillUnlock",
    "Sound_UI_Tap",
    "Sound_UI_Upgrade",
    "Sound_UI_Win",
    "Sound_Attack_Hero1",
    "Sound_Attack_Hero2",
    "Sound_Attack_Hero4",
    "Sound_Attack_Hero5",
    "Sound_Attack_Hero6",
    "Sound_Attack_Pet4",
    "Sound_Attack_Skill105",
    "Sound_Attack_Skill106",
    "Sound_Attack_Skill304",
    "Sound_Attack_Skill405",
    "Sound_Attack_Skill406",
    "Sound_Attack_Skill503",
    "Sound_Attack_Skill504",
    "Sound_Attack_Skill505",
    "Sound_Attack_Skill506",
    "Sound_Attack_Skill603",
    "Sound_Attack_Skill604",
    "Sound_Attack_Skill605",
    "Sound_Attack_Skill606",
    "Sound_Hit_Hero1",
    "Sound_Hit_Hero2",
    "Sound_Hit_Hero3",
    "Sound_Hit_Hero4",
    "Sound_Hit_Hero5",
    "Sound_Enter_Hero4",
    "Sound_Hit_Skill105",
    "Sound_Hit_Skill106",
    "Sound_Hit_Skill205",
    "Sound_Hit_Skill304",
    "Sound_Hit_Skill405",
    "Sound_Hit_Skill406",
    "Sound_Hit_Skill504",
    "Sound_RageHit_Hero3",
    "Sound_Reload_Hero2",
    "Sound_Attack_Card5004",
    "Sound_Attack_MCannon",
    "Sound_Attack_MClaw",
    "Sound_Attack_MInjector",
    "Sound_Attack_MMachineGun",
    "Sound_Attack_MPistol",
    "Sound_Attack_MRifle",
    "Sound_Attack_MRPG",
    "Sound_Attack_MSpring",
    "Sound_Attack_MThowHeavy",
    "Sound_Attack_MThowLight",
    "Sound_Attack_MThowMiddle",
    "Sound_Attack_MWaterGun",
    "Sound_Attack_MWizard",
    "Sound_Hit_MAxe",
    "Sound_Hit_MBoardEraser",
    "Sound_Hit_MBullet",
    "Sound_Hit_MCannon",
    "Sound_Hit_MCard",
    "Sound_Hit_MClaw",
    "Sound_Hit_MElectric",
    "Sound_Hit_MHeavy",
    "Sound_Hit_MInjector",
    "Sound_Hit_MInjector_1",
    "Sound_Hit_MMachineGun",
    "Sound_Hit_MMetal",
    "Sound_Hit_MMiddle",
    "Sound_Hit_MNormal",
    "Sound_Hit_MRPG",
    "Sound_Hit_MSaw",
    "Sound_Hit_MSword",
    "Sound_Hit_MWaterGun",
};

}  // namespace

void DataBase::Init() {
    OnInit();
}

// The modules between their preload and load, each with the pool it listens on (linked through the
// modules themselves, so nothing outlives them), and one handler per completion event and pool that hands
// an event to the waiting module it names (its user data). A module not waiting (not preloaded, loaded,
// or gone) hears nothing, as an unsubscribed handler.
struct DataBase::Completions {
    using Member = void (DataBase::*)(void*, plat::GameEventArgs&);
    // Joins an event id to the member that handles it and to a way of reading its user data, which
    // is a field on some event types and a method on others.
    struct Kind {
        int id;
        Member member;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void* (*userData)(plat::GameEventArgs&);
    };

    // Head of the waiting list, returned by reference so that Start and Unlink can assign to it.
    // It is thread_local: a module must be preloaded, loaded and destroyed on one thread, and
    // events must be delivered on that thread to find it.
    static DataBase*& First() {
        thread_local DataBase* first = nullptr;
        return first;
    }

    // The events in the order the modules subscribed to them.
    static const std::vector<Kind>& Kinds() {
        // Built once and left unchanged, because handlers keep references to its elements; a
        // reallocation would leave those dangling.
        static const std::vector<Kind> kinds = {
            {plat::LoadConfigSuccessEventArgs::EventId, &DataBase::OnLoadConfigSuccess,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadConfigSuccessEventArgs&>(e).UserData;
             }},
            {plat::LoadConfigFailureEventArgs::EventId, &DataBase::OnLoadConfigFailure,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadConfigFailureEventArgs&>(e).UserData;
             }},
            {plat::LoadDataTableSuccessEventArgs::EventId, &DataBase::OnLoadDataTableSuccess,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadDataTableSuccessEventArgs&>(e).UserData();
             }},
            {plat::LoadDataTableFailureEventArgs::EventId, &DataBase::OnLoadDataTableFailure,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadDataTableFailureEventArgs&>(e).UserData();
             }},
            {plat::LoadDictionarySuccessEventArgs::EventId, &DataBase::OnLoadDictionarySuccess,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadDictionarySuccessEventArgs&>(e).UserData;
             }},
            {plat::LoadDictionaryFailureEventArgs::EventId, &DataBase::OnLoadDictionaryFailure,
             [](plat::GameEventArgs& e) {
                 return static_cast<plat::LoadDictionaryFailureEventArgs&>(e).UserData;
             }},
        };
        return kinds;
    }

    // The handler of event `kind` on `pool`; its identity is the same for every call.
    static plat::EventHandler Handler(plat::EventPool* pool, const Kind& kind) {
        // The address of this static serves as the shared owner, which lets Stop build a fresh
        // handler that matches the one Start subscribed.
        static const char owner = 0;
        // The kind is captured by reference, so it must be an element of Kinds() and not a local
        // copy.
        return plat::EventHandler::Bind(&owner, "data", [pool, &kind](void* sender, plat::GameEventArgs& e) {
            // The user data is compared as an address and never dereferenced, so it may name a
            // module that is already gone. Requests pass the DataBase pointer itself, which is
            // what makes the comparison below hold.
            const void* target = kind.userData(e);
            for (DataBase* m = First(); m; m = m->m_nextWaiting) {
                if (m->m_waitPool == pool && static_cast<const void*>(m) == target) {
                    (m->*kind.member)(sender, e);
                    // A module is in the list at most once, so the search is over; returning also
                    // avoids following links that the handler may have changed.
                    return;
                }
            }
        });
    }

    // Tells Stop whether the shared handlers are still needed by another module.
    static bool PoolHasWaiting(const plat::EventPool* pool) {
        for (const DataBase* m = First(); m; m = m->m_nextWaiting)
            if (m->m_waitPool == pool) return true;
        return false;
    }

    static void Unlink(DataBase* module) {
        // A null pool marks a module that is not in the list, so unlinking twice, or without ever
        // waiting, does nothing.
        if (!module->m_waitPool) return;
        (module->m_prevWaiting ? module->m_prevWaiting->m_nextWaiting : First()) = module->m_nextWaiting;
        if (module->m_nextWaiting) module->m_nextWaiting->m_prevWaiting = module->m_prevWaiting;
        // Old links must not survive, since a later Start sets the next link but relies on the
        // previous one being null.
        module->m_prevWaiting = module->m_nextWaiting = nullptr;
        module->m_waitPool = nullptr;
    }

    static void Start(DataBase* module, plat::EventPool& pool) {
        // Preloaded twice without a load: a duplicate subscription, as the pool reports it.
        if (module->m_waitPool == &pool)
            throw plat::FrameworkException("Event '" + std::to_string(Kinds().front().id) +
                                           "' not allow duplicate handler.");
        // A module still waiting on a different pool leaves it first, because its single pair of
        // links can hold one place in the list.
        Unlink(module);
        // Asked of the pool itself, not of the waiting list: a new pool may sit where a gone one was.
        for (const Kind& kind : Kinds()) {
            plat::EventHandler handler = Handler(&pool, kind);
            // The first waiting module subscribes the handlers and later ones find them present,
            // so several modules share one handler per event.
            if (!pool.Check(kind.id, handler)) pool.Subscribe(kind.id, std::move(handler));
        }
        module->m_waitPool = &pool;
        // Inserted at the head: after A and then B start waiting, the list runs B, A. The new
        // module's link is set before the head moves, or the rest of the list would be lost.
        module->m_nextWaiting = First();
        if (First()) First()->m_prevWaiting = module;
        First() = module;
    }

    static void Stop(DataBase* module, plat::EventPool& pool) {
        // A module waiting on another pool, or on none, is left as it is.
        if (module->m_waitPool == &pool) Unlink(module);
        // The handlers are shared, so removing them now would cut off modules that are still
        // preloading on this pool.
        if (PoolHasWaiting(&pool)) return;
        for (const Kind& kind : Kinds()) {
            const plat::EventHandler handler = Handler(&pool, kind);
            if (pool.Check(kind.id, handler)) pool.Unsubscribe(kind.id, handler);
        }
    }
};

// A module going away is forgotten without touching its pool, which may be gone before it.
DataBase::~DataBase() {
    // Without this, the next event would walk through a pointer to a destroyed module.
    Completions::Unlink(this);
}

void DataBase::Preload() {
    // A module preloaded again (after an unload) asks for its assets anew.
    loadedFlag.Clear();
    // Failures of an earlier preload must not be counted against this one.
    preloadFailures.clear();
    // Waiting before any request, so that no completion can be missed.
    Completions::Start(this, Events());
    // The derived class makes its requests here, by which time the flags are empty and the
    // handlers are in place.
    OnPreload();
}

// Listening stops before OnLoad runs. Readiness is not tested here, so the caller should consult
// IsPreloadReady first.
void DataBase::Load() {
    Completions::Stop(this, Events());
    OnLoad();
}

void DataBase::Unload() {
    // The pool is looked up only when there is something to remove, so a module without
    // subscriptions can unload when no pool is registered.
    if (!m_subscriptions.empty()) {
        auto& events = Events();
        for (const auto& [id, handler] : m_subscriptions) {
            // Checked first because the pool may no longer have the handler.
            if (events.Check(id, handler)) events.Unsubscribe(id, handler);
        }
        // Emptied before OnUnload, so a later Unload does not go through the same handlers again.
        m_subscriptions.clear();
    }
    OnUnload();
}

void DataBase::Shutdown() {
    OnShutdown();
}

// True when nothing was requested. A failed asset keeps its false flag, so with one of two tables
// failed this stays false; preloadFailures tells that case from one still loading.
bool DataBase::IsPreloadReady() const {
    for (const auto& [asset, loaded] : loadedFlag) {
        if (!loaded) return false;
    }
    return true;
}

void DataBase::LoadDataTable(const std::string& dataTableName) {
    std::string assetName = DataTableExtension::GetDataTableAsset(dataTableName, true);
    // The flag is added before the request, so a completion raised during the call is not
    // overwritten with false. The key must be the asset name that the event will report.
    loadedFlag.Add(assetName, false);
    // Passing this as user data is what leads the completion back to this module.
    DataTableExtension::LoadDataTable(DataTables(), dataTableName, assetName, this);
}

void DataBase::LoadConfig(const std::string& configName) {
    std::string assetName = "Assets/GameMain/Configs/" + configName + ".txt";
    // The flag is keyed by the full path, not by the short name the caller gave.
    loadedFlag.Add(assetName, false);
    plat::ModuleRegistry::Require().Get<plat::ConfigManager>().ReadData(assetName, this, 100);
}

void DataBase::LoadDictionary(const std::string& dictionaryName) {
    auto& localization = plat::ModuleRegistry::Require().Get<plat::LocalizationModule>();
    // The language is read at request time, so a later change of language needs a new request. For
    // the language name "English" and dictionary "Main" the path is
    // "Assets/GameMain/Localization/English/Dictionaries/Main.json".
    std::string assetName = std::string("Assets/GameMain/Localization/") + localization.LanguageName() +
                            "/Dictionaries/" + dictionaryName + ".json";
    loadedFlag.Add(assetName, false);
    localization.ReadData(assetName, this, 100);
}

void DataBase::Subscribe(int id, plat::EventHandler handler) {
    // The pool comes first: if it refuses the handler by throwing, nothing is recorded that Unload
    // would try to remove.
    Events().Subscribe(id, handler);
    m_subscriptions.emplace_back(id, std::move(handler));
}

void DataBase::UnSubscribe(int id, const plat::EventHandler& handler) {
    for (auto it = m_subscriptions.begin(); it != m_subscriptions.end(); ++it) {
        // Only handlers recorded by Subscribe are removed; an unknown id or handler is ignored
        // without a call to the pool.
        if (it->first == id && it->second.SameAs(handler)) {
            Events().Unsubscribe(id, handler);
            m_subscriptions.erase(it);
            // erase has invalidated the iterator, so the loop must not go on. One call removes one
            // record.
            return;
        }
    }
}

void DataBase::OnLoadConfigSuccess(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadConfigSuccessEventArgs&>(e);
    // The user data must be this module, so that another module's asset never ends up in these
    // flags.
    if (args.UserData != this) return;
    loadedFlag.Set(args.ConfigAssetName, true);
    plat::Log::Info("Load config '{}' OK.", args.ConfigAssetName);
}

void DataBase::OnLoadConfigFailure(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadConfigFailureEventArgs&>(e);
    if (args.UserData != this) return;
    plat::Log::Error("Can not load config '{}' from '{}' with error message '{}'.", args.ConfigAssetName,
                     args.ConfigAssetName, args.ErrorMessage);
    // The flag stays false and the name is kept, which lets a caller see why the module does not
    // become ready.
    preloadFailures.push_back(args.ConfigAssetName);
}

void DataBase::OnLoadDictionarySuccess(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadDictionarySuccessEventArgs&>(e);
    if (args.UserData != this) return;
    loadedFlag.Set(args.DictionaryAssetName, true);
    plat::Log::Info("Load dictionary '{}' OK.", args.DictionaryAssetName);
}

void DataBase::OnLoadDictionaryFailure(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadDictionaryFailureEventArgs&>(e);
    if (args.UserData != this) return;
    plat::Log::Error("Can not load dictionary '{}' from '{}' with error message '{}'.",
                     args.DictionaryAssetName, args.DictionaryAssetName, args.ErrorMessage);
    // Nothing is requested again here; a new attempt needs another Preload, which clears this
    // list.
    preloadFailures.push_back(args.DictionaryAssetName);
}

void DataBase::OnLoadDataTableSuccess(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadDataTableSuccessEventArgs&>(e);
    if (args.UserData() != this) return;
    // Setting the flag only records that the table arrived; indexing its rows waits for OnLoad.
    loadedFlag.Set(args.DataTableAssetName(), true);
    plat::Log::Info("Load data table '{}' OK.", args.DataTableAssetName());
}

void DataBase::OnLoadDataTableFailure(void*, plat::GameEventArgs& e) {
    auto& args = static_cast<plat::LoadDataTableFailureEventArgs&>(e);
    if (args.UserData() != this) return;
    plat::Log::Error("Can not load data table '{}' from '{}' with error message '{}'.",
                     args.DataTableAssetName(), args.DataTableAssetName(), args.ErrorMessage());
    // Recorded once for each failure event, in order of arrival.
    preloadFailures.push_back(args.DataTableAssetName());
}

// Accepts either form a sound cell may take, a number or a member name, and answers None for an
// empty or unknown one.
EnumSound DataBase::SoundByName(std::string_view name) {
    if (name.empty()) return EnumSound::None;
    int number = 0;
    // Numbers are tried first and taken as the enum value itself, so "2003" and
    // "Sound_UI_BallDrop" give the same sound.
    if (CellText::TryParseInt(name, number)) return static_cast<EnumSound>(number);
    for (int i = 0; i < static_cast<int>(std::size(kSoundNames)); ++i) {
        // The position in kSoundNames decides the value: "BGM0" at 0 gives 2001 and
        // "Sound_UI_BallDrop" at 2 gives 2003. A name inserted in the middle would shift those
        // after it. The comparison is exact, including case and blanks.
        if (name == kSoundNames[i]) return static_cast<EnumSound>(2001 + i);
    }
    return EnumSound::None;
}

plat::DataTableManager& DataBase::DataTables() {
    return plat::ModuleRegistry::Require().Get<plat::DataTableManager>();
}

#ifdef VARNEL_HAVE_DATA_PLAYER
DataPlayer* DataBase::PlayerModule() {
    return GetModule<DataPlayer>();
}

// Null when there is no player module or it holds no profile yet, so callers must test it.
UserData* DataBase::Profile() {
    return ProfileOf(PlayerModule());
}

UserData* DataBase::ProfileOf(DataPlayer* dataPlayer) {
    // The pointer is borrowed: the module's userData keeps ownership, so do not delete it or keep
    // it beyond that object's life.
    return dataPlayer ? dataPlayer->userData.get() : nullptr;
}

std::vector<std::shared_ptr<Equipment>> DataBase::EquipmentsOf(DataPlayer* dataPlayer, int equipId) {
    // An absent module gives an empty list, so callers can loop over the result without a null
    // test.
    return dataPlayer ? dataPlayer->GetEquipmentById(equipId) : std::vector<std::shared_ptr<Equipment>>{};
}
#else
// Counterparts with the same signatures for a build without the player module. With a null
// profile, GetHeroBaseAttr uses no bonuses and defaults to level 1, and daily-shop totals come
// back empty.
DataPlayer* DataBase::PlayerModule() {
    return nullptr;
}
UserData* DataBase::Profile() {
    return nullptr;
}
UserData* DataBase::ProfileOf(DataPlayer*) {
    return nullptr;
}
std::vector<std::shared_ptr<Equipment>> DataBase::EquipmentsOf(DataPlayer*, int) {
    return {};
}
#endif

}  // namespace Varnel::Data
