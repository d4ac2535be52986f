#pragma once

#include "platform/engine/AssetSource.h"

namespace plat {

class ResourceModule;

// Lets the engine read templates, scenes, atlases and fonts through the resource module, so that updated
// resources and the path confinement apply to them too.
class ResourceAssetSource : public AssetSource {
public:
    explicit ResourceAssetSource(ResourceModule& resources) : m_resources(resources) {}
    std::optional<std::string> ReadText(std::string_view assetPath) override;
    std::string ResolveFile(std::string_view assetPath) override;

private:
    ResourceModule& m_resources;
};

}  // namespace plat
