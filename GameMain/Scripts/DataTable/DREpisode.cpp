/*
 * Gives DREpisode its DataRowRegistration object, kept in an unnamed namespace.
 */
#include "GameMain/Scripts/DataTable/DREpisode.h"

#include "GameMain/Scripts/DataTable/DataRowRegistration.h"

namespace Varnel {

namespace {
const DataRowRegistration<DREpisode> s_registration;
}

}  // namespace Varnel
