#include "GameMain/Scripts/Data/Character/CharacterData.h"

#include "GameMain/Scripts/Data/CellText.h"
#include "platform/core/Log.h"

namespace Varnel::Data {

std::tuple<int, int, int> CharacterData::CharacterSkillBallisticId() const {
    auto pieces = CellText::Split(m_row->SkillBallisticId(), '|');
    int ids[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // A cell of one or two ids is short of a projectile; it gets none rather than a half-filled triple.
        if (i >= static_cast<int>(pieces.size())) {
            plat::Console::LogWarning("SkillBallisticId of hero {} holds {} id(s), three expected.", Id(),
                                      pieces.size());
            return {0, 0, 0};
        }
        if (!CellText::TryParseInt(pieces[i], ids[i])) return {0, 0, 0};
    }
    return {ids[0], ids[1], ids[2]};
}

}  // namespace Varnel::Data
