#pragma once

namespace Varnel {

// Sets the localization package up for the game: its ten languages in stepping order (ascending id, English
// the fallback), the names of the text ids, and the texts of every language from the content
// ("Assets/GameMain/Localization/Texts/<Language>.json"). Done once, at launch.
class TextCatalogue {
public:
    static void Load();
    static bool IsLoaded() { return s_loaded; }

private:
    static inline bool s_loaded = false;
};

}  // namespace Varnel
