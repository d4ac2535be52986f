#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table ChapterChest. A chest that a chapter offers at one of its waves.
class DRChapterChest : public plat::DataTableRowOf<DRChapterChest> {
public:
    static constexpr const char* TableName = "ChapterChest";
    static constexpr const char* TypeName = "Varnel.DRChapterChest";
    static constexpr std::uint64_t IgnoredTextColumns = 0;

    int ChapterId() const { return m_ChapterId; }
    int WaveId() const { return m_WaveId; }
    const std::string& Reward() const { return m_Reward; }

private:
    friend class plat::DataTableRowOf<DRChapterChest>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        v("ChapterId", m_ChapterId);
        v("WaveId", m_WaveId);
        v("Reward", m_Reward);
    }

    int m_ChapterId = 0;
    int m_WaveId = 0;
    std::string m_Reward;
};

}  // namespace Varnel
