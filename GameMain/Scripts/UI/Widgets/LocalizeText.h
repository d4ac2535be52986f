#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
class WorldText;
}  // namespace plat

namespace Varnel {

// A label filled from the localization dictionary every time it is enabled: a UI text, or a text in the
// world (a ball board's fences).
class LocalizeText : public plat::Component {
    PLAT_COMPONENT("Varnel.LocalizeText")
public:
    std::string dictionaryKey;
    // Fills the text's "{0}" (a board's number), when given.
    std::string formatArgument;
    void Fields(plat::FieldVisitor& v) override;
    // Sets the label to the dictionary's text now (after the dictionary changed language).
    void Relabel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    plat::Handle<plat::Text> text;
    plat::Handle<plat::WorldText> worldText;
};

}  // namespace Varnel
