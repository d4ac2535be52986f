#pragma once

#include <string>

#include "platform/framework/localization/LocalizationModule.h"

namespace Varnel {

// The dictionary parser of the framework localization module: a dictionary file is a JSON array of
// {"language": "English", "dic": {"Key": "Text", ...}}; the records of the module's current language are
// added in file order, and the first refused key (empty or a repeat) answers false.
class JsonLocallizationHelper : public plat::ILocalizationHelper {
public:
    bool ParseData(plat::LocalizationModule& localizationManager, const std::string& dictionaryString,
                   void* userData) override;
};

}  // namespace Varnel
