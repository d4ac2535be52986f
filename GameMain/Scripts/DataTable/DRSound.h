#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Sound. One sound: its asset, sound group and play settings.
class DRSound : public plat::DataTableRowOf<DRSound> {
public:
    static constexpr const char* TableName = "Sound";
    static constexpr const char* TypeName = "Varnel.DRSound";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int AssetId() const { return m_AssetId; }
    int SoundGroupId() const { return m_SoundGroupId; }
    int SoundPlayParamId() const { return m_SoundPlayParamId; }

private:
    friend class plat::DataTableRowOf<DRSound>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AssetId", m_AssetId);
        v("SoundGroupId", m_SoundGroupId);
        v("SoundPlayParamId", m_SoundPlayParamId);
    }

    std::string m_Name;
    int m_AssetId = 0;
    int m_SoundGroupId = 0;
    int m_SoundPlayParamId = 0;
};

}  // namespace Varnel
