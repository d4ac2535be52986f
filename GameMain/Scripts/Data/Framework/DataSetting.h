#pragma once

#include "GameMain/Scripts/Data/DataBase.h"

namespace Varnel::Data {

// Holds no table; kept so that the module list names every data family.
class DataSetting : public DataBase {};

}  // namespace Varnel::Data
