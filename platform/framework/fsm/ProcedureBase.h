#pragma once

#include "platform/framework/fsm/Fsm.h"
#include "platform/framework/fsm/FsmState.h"

namespace plat {

class ProcedureManager;
// What a procedure's hooks receive: the procedure machine, which also holds the named values that
// procedures pass to each other.
using ProcedureOwner = Fsm<ProcedureManager>;

// Base of the game's procedures (states of the procedure machine). Register each under its full name:
//     static plat::TypeRegistration<ProcedureLaunch, plat::ProcedureBase> s_reg("Game.ProcedureLaunch");
class ProcedureBase : public FsmState<ProcedureManager> {};

}  // namespace plat
