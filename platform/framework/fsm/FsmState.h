#pragma once

namespace plat {

template <class T>
class Fsm;

// One state of a machine owned by a T. Hooks: OnInit once when the machine is made, OnEnter and OnLeave
// around each stay, OnUpdate every frame while current, OnDestroy once when the machine goes.
template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;

    virtual void OnInit(Fsm<T>& fsm) { (void)fsm; }
    virtual void OnEnter(Fsm<T>& fsm) { (void)fsm; }
    virtual void OnUpdate(Fsm<T>& fsm, float elapseSeconds, float realElapseSeconds) {
        (void)fsm;
        (void)elapseSeconds;
        (void)realElapseSeconds;
    }
    virtual void OnLeave(Fsm<T>& fsm, bool isShutdown) {
        (void)fsm;
        (void)isShutdown;
    }
    virtual void OnDestroy(Fsm<T>& fsm) { (void)fsm; }

protected:
    // Leaves this state and enters TState, both inside this call.
    template <class TState>
    void ChangeState(Fsm<T>& fsm) {
        fsm.template ChangeState<TState>();
    }
};

}  // namespace plat
