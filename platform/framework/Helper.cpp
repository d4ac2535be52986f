/*
 * Turns a loaded asset into an object tree, accepting either parsed JSON or text that is parsed
 * here.
 */
#include "platform/framework/Helper.h"

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/engine/TemplateReader.h"

namespace plat {

GameObject* Helper::InstantiateTemplate(const std::shared_ptr<Asset>& asset, const std::string& assetName,
                                        Transform* parent) {
    if (auto json = AssetValue<const nlohmann::json>(asset))
        return TemplateReader::InstantiateJson(json, assetName, parent);
    // The const and non-const JSON types are asked for separately; both use the document already
    // parsed.
    if (auto json = AssetValue<nlohmann::json>(asset))
        return TemplateReader::InstantiateJson(json, assetName, parent);
    auto* text = dynamic_cast<TextAsset*>(asset.get());
    if (!text) {
        Log::Error("Asset '{}' is not an object template.", assetName);
        return nullptr;
    }
    auto doc = std::make_shared<nlohmann::json>(JsonReader::ParseOrDiscard(text->Text(), assetName));
    // Bad text yields a discarded value, which must be caught before it reaches the template
    // reader.
    if (doc->is_discarded()) {
        Log::Error("Template '{}' is not valid JSON.", assetName);
        return nullptr;
    }
    return TemplateReader::InstantiateJson(doc, assetName, parent);
}

}  // namespace plat
