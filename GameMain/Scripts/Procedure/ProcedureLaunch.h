#pragma once

#include "platform/framework/fsm/ProcedureBase.h"

namespace Varnel {

// First procedure: build information, the player's language (stored or from the system), the resource
// variant and the built-in dictionary; then the splash.
class ProcedureLaunch : public plat::ProcedureBase {
public:
    void OnEnter(plat::ProcedureOwner& procedureOwner) override;
    void OnUpdate(plat::ProcedureOwner& procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;

    // The language the game starts in, from the stored setting (0: none) and the system language; writes the
    // setting when it chose from the system. Exposed for tests.
    static int ChooseLanguage(int stored, int systemLanguage, bool* store);
    // "zh-cn", "zh-tw" or "en-us" for a framework language id.
    static const char* VariantFor(int frameworkLanguage);

private:
    void InitLanguageSettings();
    void InitCurrentVariant();
};

}  // namespace Varnel
