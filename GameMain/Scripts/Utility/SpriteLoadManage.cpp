/*
 * Loads sprite atlases by short name into a static cache and hands out raw atlas and sprite
 * pointers from it. Load, lookup and removal derive the same path key through
 * AssetUtility::GetUIAtlasAsset. Sprite goes through Atlas, so both depend on the atlas having
 * been loaded first.
 */
#include "GameMain/Scripts/Utility/SpriteLoadManage.h"

#include "GameMain/Scripts/Utility/AssetUtility.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/SpriteAtlas.h"

namespace Varnel {

const char* const SpriteLoadManage::DefaultAtlases[20] = {
    "BattleBg",    "BattleForm", "CardSkillIcon", "Community", "DungeonForm", "Episode",  "Icons",
    "Loading",     "MainForm",   "Shop",          "Texture",   "UnitAtk",     "UnitIcon", "UnitSkill",
    "UpgradeIcon", "Hero",       "Equip",         "AttackDot", "BallLevel",   "Level"};

AssetLoadCache<const plat::SpriteAtlas>& SpriteLoadManage::Cache() {
    // The engine's asset cache owns parsed atlases, so templates and screens share one copy.
    static AssetLoadCache<const plat::SpriteAtlas> cache(
        "sprite atlas", [](const std::string& path, const plat::TextAsset&, std::string& error) {
            const plat::SpriteAtlas* atlas = plat::AssetCache::GetAtlas(path);
            if (!atlas) error = "not a sprite atlas";
            // The empty deleter makes this a non-owning shared_ptr: dropping its last copy must
            // not free an atlas that belongs to the engine's asset cache.
            return atlas ? std::shared_ptr<const plat::SpriteAtlas>(atlas, [](const plat::SpriteAtlas*) {})
                         : nullptr;
        });
    return cache;
}

void SpriteLoadManage::LoadAtlas(const std::string& atlasName, std::function<void()> callback) {
    // The wrapper drops the atlas argument. An empty callback is passed on as an empty function,
    // since a wrapper around it would throw std::bad_function_call when run.
    Cache().Load(AssetUtility::GetUIAtlasAsset(atlasName),
                 callback ? [callback](std::shared_ptr<const plat::SpriteAtlas>) { callback(); }
                          : std::function<void(std::shared_ptr<const plat::SpriteAtlas>)>());
}

const plat::SpriteAtlas* SpriteLoadManage::Atlas(const std::string& atlasName) {
    // The temporary shared_ptr ends with this statement; the raw pointer does not depend on it,
    // because that pointer owns nothing.
    return Cache().Get(AssetUtility::GetUIAtlasAsset(atlasName)).get();
}

const plat::Sprite* SpriteLoadManage::Sprite(const std::string& atlasName, const std::string& spriteName) {
    const plat::SpriteAtlas* atlas = Atlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

void SpriteLoadManage::UnLoadAtlas(const std::string& atlasName) {
    Cache().Remove(AssetUtility::GetUIAtlasAsset(atlasName));
}

void SpriteLoadManage::LoadDefaultAtlas() {
    for (const char* name : DefaultAtlases) LoadAtlas(name);
}

}  // namespace Varnel
