#pragma once

namespace Varnel {

// Keeps the framework's dictionary in the player's language: the dictionary is read once at start, so a
// language picked in the settings would leave every dictionary label in the language of the start.
class DictionaryLanguage {
public:
    // Makes `language` (a SupportedLanguages id) the framework's language, reads its dictionary in place of
    // the one held, and relabels the shown dictionary labels (screens and world). A dictionary that can not
    // be read is logged and the one held stays, with its language.
    static bool Follow(int language);
};

}  // namespace Varnel
