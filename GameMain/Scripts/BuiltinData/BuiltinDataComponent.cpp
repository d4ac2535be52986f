/*
 * Reads text files from the content folder and turns the two built-in ones into build information
 * and default localization texts. ReadTextAsset supplies both texts, called directly by the
 * launcher or through Fields when a template names them, and the Init methods parse whatever is
 * held by then. A missing text or a failed parse is logged and the method returns.
 */
#include "GameMain/Scripts/BuiltinData/BuiltinDataComponent.h"

#include <nlohmann/json.hpp>

#include "GameMain/Scripts/Base/GameEntry.h"
#include "platform/core/FileReader.h"
#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(BuiltinDataComponent);

std::shared_ptr<plat::TextAsset> BuiltinDataComponent::ReadTextAsset(const std::string& assetName) {
    std::string text, error;
    // Any outcome but Read gives null, which the Init methods treat like an empty text.
    if (plat::FileReader::ReadRegular(plat::Paths::ContentRoot() / assetName, MaxTextAssetBytes, text,
                                      error) != plat::FileReader::Outcome::Read) {
        plat::Log::Warning("Built-in text asset '{}' can not be read: {}", assetName, error);
        return nullptr;
    }
    auto asset = std::make_shared<plat::TextAsset>(std::vector<std::uint8_t>(text.begin(), text.end()));
    asset->SetPath(assetName);
    return asset;
}

void BuiltinDataComponent::InitBuildInfo() {
    if (!m_BuildInfoTextAsset || m_BuildInfoTextAsset->Bytes().empty()) {
        plat::Log::Info("Build info can not be found or empty.");
        return;
    }
    // Parsed into a fresh object and handed over only on success, so a failed parse never leaves a
    // half-filled m_BuildInfo.
    auto info = std::make_unique<BuildInfo>();
    if (!plat::JsonRead(m_BuildInfoTextAsset->Text(), *info, "BuildInfo")) {
        plat::Log::Warning("Parse build info failure.");
        return;
    }
    m_BuildInfo = std::move(info);
}

void BuiltinDataComponent::InitDefaultDictionary() {
    if (!m_DefaultDictionaryTextAsset || m_DefaultDictionaryTextAsset->Bytes().empty()) {
        plat::Log::Info("Default dictionary can not be found or empty.");
        return;
    }
    plat::LocalizationModule* localization = GameEntry::Localization();
    // The accessor is null until GameEntry has started, so calling this too early ends in the same
    // warning as a bad text.
    if (!localization || !localization->ParseData(m_DefaultDictionaryTextAsset->Text())) {
        plat::Log::Warning("Parse default dictionary failure.");
    }
}

void BuiltinDataComponent::Fields(plat::FieldVisitor& v) {
    v.Custom("buildInfo", [this](const nlohmann::json& value, plat::TemplateReader&) {
        // Only a value that is not a string is refused; a name whose file can not be read still
        // answers true and leaves the asset null.
        if (!value.is_string()) return false;
        m_BuildInfoTextAsset = ReadTextAsset(value.get<std::string>());
        return true;
    });
    v.Custom("defaultDictionary", [this](const nlohmann::json& value, plat::TemplateReader&) {
        if (!value.is_string()) return false;
        m_DefaultDictionaryTextAsset = ReadTextAsset(value.get<std::string>());
        return true;
    });
    plat::Component::Fields(v);
}

}  // namespace Varnel
