#pragma once

#include <cstdint>
#include <memory>

#include "GameMain/Scripts/BuiltinData/BuildInfo.h"
#include "platform/core/Asset.h"
#include "platform/engine/Component.h"

namespace Varnel {

class UIAgreementForm;
class UIUpdateResourceForm;

// What the game needs before any resource is loaded: the build information, the default dictionary and
// the templates of the two start-up windows. Its two Init operations are called by the first procedure.
class BuiltinDataComponent : public plat::Component {
    PLAT_COMPONENT("Varnel.BuiltinDataComponent")
public:
    // Scene set-up.
    std::shared_ptr<plat::TextAsset> m_BuildInfoTextAsset;
    std::shared_ptr<plat::TextAsset> m_DefaultDictionaryTextAsset;
    UIUpdateResourceForm* m_UpdateResourceFormTemplate = nullptr;
    UIAgreementForm* m_AgreementFormTemplate = nullptr;

    // Null until parsed, or when parsing failed.
    const BuildInfo* GetBuildInfo() const { return m_BuildInfo.get(); }
    UIUpdateResourceForm* UpdateResourceFormTemplate() const { return m_UpdateResourceFormTemplate; }
    UIAgreementForm* AgreementFormTemplate() const { return m_AgreementFormTemplate; }

    void InitBuildInfo();
    void InitDefaultDictionary();

    // Far above any build information or built-in dictionary.
    static constexpr std::uint64_t MaxTextAssetBytes = 16ull << 20;
    // A text asset by its path under the content root; null, with a warning, when it can not be read, is
    // not a regular file or is larger than MaxTextAssetBytes.
    static std::shared_ptr<plat::TextAsset> ReadTextAsset(const std::string& assetName);

    // "buildInfo" and "defaultDictionary" name text assets under the content root.
    void Fields(plat::FieldVisitor& v) override;

private:
    std::unique_ptr<BuildInfo> m_BuildInfo;
};

}  // namespace Varnel
