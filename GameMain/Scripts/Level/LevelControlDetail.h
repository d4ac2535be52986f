/*
 * Shortcuts for reaching the player data, firing and narrowing events, and splitting or rounding
 * values. Player and Profile can return null, so their results need a test before use.
 */
#pragma once

// Small helpers the battle controller's files share.

#include <cmath>
#include <string>
#include <vector>

#include "GameMain/Scripts/Data/DataBase.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Event/GameEventFire.h"

namespace Varnel::LevelControlDetail {

inline Data::DataPlayer* Player() {
    return Data::DataBase::GetModule<Data::DataPlayer>();
}

inline Data::UserData* Profile() {
    Data::DataPlayer* player = Player();
    return player ? player->userData.get() : nullptr;
}

inline void FireEvent(plat::GameEventArgs* e) {
    FireGameEvent(nullptr, e);
}

template <class T>
inline T* As(plat::GameEventArgs& e) {
    // Gives null when the event is of another type, which handlers use to ignore it.
    return dynamic_cast<T*>(&e);
}

inline std::vector<std::string> SplitText(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(sep, begin);
        // Empty pieces are kept: "1,,2" gives three parts, and an empty text gives one empty part.
        parts.push_back(text.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return parts;
}

// Two decimals, halves to the even neighbour.
inline float Round2(float v) {
    // 0.125 becomes 12.5, then 12, then 0.12.
    return std::nearbyint(v * 100.0f) / 100.0f;
}

}  // namespace Varnel::LevelControlDetail
