/*
 * Registers DataSetting by name and does nothing else.
 */
#include "GameMain/Scripts/Data/Framework/DataSetting.h"

namespace Varnel::Data {

namespace {
plat::TypeRegistration<DataSetting, ::Data> s_registration("Varnel.Data.DataSetting");
}

}  // namespace Varnel::Data
