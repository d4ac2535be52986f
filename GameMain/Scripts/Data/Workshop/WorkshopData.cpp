/*
 * Writes a value into the display pattern of a workshop row by replacing its placeholder.
 */
#include "GameMain/Scripts/Data/Workshop/WorkshopData.h"

#include "GameMain/Scripts/Data/CellText.h"

namespace Varnel::Data {

std::string WorkshopData::ValueFormat(const std::string& value) const {
    return CellText::Replace(m_row->ValueFormat(), "(v)", value);
}

}  // namespace Varnel::Data
