#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace plat {
class Text;
}

namespace Varnel {

// A label filled from the localization dictionary every time it is enabled.
class LocalizeText : public plat::Component {
    PLAT_COMPONENT("Varnel.LocalizeText")
public:
    std::string dictionaryKey;
    void Fields(plat::FieldVisitor& v) override;
    // Sets the label to the dictionary's text now (after the dictionary changed language).
    void Relabel();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    plat::Handle<plat::Text> text;
};

}  // namespace Varnel
