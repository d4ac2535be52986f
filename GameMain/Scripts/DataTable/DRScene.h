#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Scene. One scene: its asset and the procedure entered once it has loaded.
class DRScene : public plat::DataTableRowOf<DRScene> {
public:
    static constexpr const char* TableName = "Scene";
    static constexpr const char* TypeName = "Varnel.DRScene";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int AssetId() const { return m_AssetId; }
    const std::string& Procedure() const { return m_Procedure; }

private:
    friend class plat::DataTableRowOf<DRScene>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("AssetId", m_AssetId);
        v("Procedure", m_Procedure);
    }

    std::string m_Name;
    int m_AssetId = 0;
    std::string m_Procedure;
};

}  // namespace Varnel
