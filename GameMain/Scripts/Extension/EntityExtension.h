#pragma once

#include <functional>
#include <optional>
#include <string>

namespace plat {
class EntityModule;
}

namespace Varnel {

// Entity-table ids into show requests of the entity module, and the one serial counter of the run.
class EntityExtension {
public:
    // 1, 2, 3 ... for the whole run; never reused.
    static int GenerateSerialId(plat::EntityModule& entityComponent);
    // Without a row for `entityId` logs an error and shows nothing (no failure event follows).
    static void ShowEntity(plat::EntityModule& entityComponent, int serialId, int entityId,
                           const std::string& logicType, void* userData);
    template <class T>
    static void ShowEntity(plat::EntityModule& entityComponent, int serialId, int entityId, void* userData) {
        ShowEntity(entityComponent, serialId, entityId, T::StaticTypeName(), userData);
    }
    static constexpr int EntityAssetPriority = 60;
    // Whether a show of `entityId` can find its row.
    static bool HasEntityRow(int entityId) {
        return (s_rowSource ? s_rowSource(entityId) : RowFromData(entityId)).has_value();
    }

    // What a show needs of an entity-table row.
    struct EntityRow {
        std::string assetPath;
        std::string groupName;
        float instanceAutoReleaseInterval = 0;
        int instanceCapacity = 0;
        float instanceExpireTime = 0;
        int instancePriority = 0;
    };
    using RowSource = std::function<std::optional<EntityRow>(int entityId)>;
    // Where rows come from: the entity data module unless replaced (tests use small fixtures); an empty
    // source restores the data module.
    static void SetRowSource(RowSource source) { s_rowSource = std::move(source); }

private:
    static std::optional<EntityRow> RowFromData(int entityId);
    static inline int s_SerialId = 0;
    static inline RowSource s_rowSource;
};

}  // namespace Varnel
