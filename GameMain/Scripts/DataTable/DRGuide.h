/*
 * Holds one Guide row, the settings of a step without the logic that runs it. The befriended base
 * can hand a visitor to Columns, which offers all fifteen members by reference, and callers read
 * the result through const getters.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/framework/datatable/DataTableRowOf.h"

namespace Varnel {

// Table Guide. One tutorial step.
class DRGuide : public plat::DataTableRowOf<DRGuide> {
public:
    static constexpr const char* TableName = "Guide";
    static constexpr const char* TypeName = "Varnel.DRGuide";
    static constexpr std::uint64_t IgnoredTextColumns = plat::TextColumns({2});

    int Group() const { return m_Group; }
    // A plain int, with no link to the other row and no check that such a group is present.
    int PrevGroup() const { return m_PrevGroup; }
    int GuideType() const { return m_GuideType; }
    int ToNext() const { return m_ToNext; }
    int FinishMark() const { return m_FinishMark; }
    int DialogId() const { return m_DialogId; }
    const std::string& GuideDes() const { return m_GuideDes; }
    int GuideDesPositionY() const { return m_GuideDesPositionY; }
    int RectWidth() const { return m_RectWidth; }
    int RectHeight() const { return m_RectHeight; }
    const std::string& Form() const { return m_Form; }
    int FuncId() const { return m_FuncId; }
    float DelayTime() const { return m_DelayTime; }
    int Skip() const { return m_Skip; }
    int FigerOffsetX() const { return m_FigerOffsetX; }

private:
    friend class plat::DataTableRowOf<DRGuide>;

    // The cells after Id, in file order.
    template <class Visitor>
    void Columns(Visitor& v) {
        // The first six calls all pass an int, so the compiler cannot catch a wrong order among
        // them. A new column needs a member, a getter and a call at its own place in this
        // sequence.
        v("Group", m_Group);
        v("PrevGroup", m_PrevGroup);
        v("GuideType", m_GuideType);
        v("ToNext", m_ToNext);
        v("FinishMark", m_FinishMark);
        v("DialogId", m_DialogId);
        v("GuideDes", m_GuideDes);
        v("GuideDesPositionY", m_GuideDesPositionY);
        v("RectWidth", m_RectWidth);
        v("RectHeight", m_RectHeight);
        v("Form", m_Form);
        v("FuncId", m_FuncId);
        // The one float in the row; storing it as an int would lose fractions, for example 0.5
        // would become 0.
        v("DelayTime", m_DelayTime);
        v("Skip", m_Skip);
        v("FigerOffsetX", m_FigerOffsetX);
    }

    int m_Group = 0;
    int m_PrevGroup = 0;
    int m_GuideType = 0;
    int m_ToNext = 0;
    int m_FinishMark = 0;
    int m_DialogId = 0;
    std::string m_GuideDes;
    int m_GuideDesPositionY = 0;
    int m_RectWidth = 0;
    int m_RectHeight = 0;
    std::string m_Form;
    int m_FuncId = 0;
    float m_DelayTime = 0;
    int m_Skip = 0;
    int m_FigerOffsetX = 0;
};

}  // namespace Varnel
