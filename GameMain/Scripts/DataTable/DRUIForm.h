/*
 * Records how one screen is to be opened: its group, its asset and two flags. The group and the
 * asset are plain integer ids that callers must resolve themselves. Columns passes the five fields
 * to a visitor in cell order.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table UIForm. One screen: its UI group, asset and open flags.
class DRUIForm : public plat::DataTableRowOf<DRUIForm> {
public:
    static constexpr const char* TableName = "UIForm";
    static constexpr const char* TypeName = "Varnel.DRUIForm";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    const std::string& Name() const { return m_Name; }
    int UIGroupId() const { return m_UIGroupId; }
    int AssetId() const { return m_AssetId; }
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

private:
    friend class plat::DataTableRowOf<DRUIForm>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("Name", m_Name);
        v("UIGroupId", m_UIGroupId);
        v("AssetId", m_AssetId);
        // The two flags are the fourth and fifth cells after Id and share a type, so only their
        // order here keeps them apart.
        v("AllowMultiInstance", m_AllowMultiInstance);
        v("PauseCoveredUIForm", m_PauseCoveredUIForm);
    }

    std::string m_Name;
    int m_UIGroupId = 0;
    int m_AssetId = 0;
    // Both flags start as false, so an unfilled row allows neither behaviour.
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
};

}  // namespace Varnel
