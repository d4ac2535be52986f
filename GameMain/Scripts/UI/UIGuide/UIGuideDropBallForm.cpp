/*
 * Shows a moving hand and a tip until the board's balls are released. The form can end in two
 * ways: the level-begin event closes it, or OnUpdate finds no current board, or one already
 * released, and closes it itself. Both share m_closing, so whichever comes first asks for the
 * close and the other does nothing.
 */
#include "GameMain/Scripts/UI/UIGuide/UIGuideDropBallForm.h"

#include "GameMain/Scripts/Event/BallLevelBeginEventArgs.h"
#include "GameMain/Scripts/Level/BallLevelManager.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/ShortScreenFit.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "platform/core/Log.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UIGuideDropBallForm);

void UIGuideDropBallForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    adaptTrans = b->FindTransForm("Adapt");
    // The tip text and the hand are looked up beneath Adapt, so without that node both handles,
    // and the animator taken from the hand, stay empty.
    if (plat::Transform* adapt = adaptTrans.get()) {
        if (plat::Transform* t = adapt->Find("TipText"))
            tipText = t->gameObject()->GetComponent<plat::Text>();
        hand = adapt->Find("Hand");
    }
    if (plat::Transform* h = hand.get()) anim = h->gameObject()->GetComponent<plat::Animator>();
}

void UIGuideDropBallForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    Subscribe(BallLevelBeginEventArgs::EventId,
              plat::EventHandler::Of(this, &UIGuideDropBallForm::OnBallLevelBegin));
    if (plat::Animator* a = anim.get()) a->Play("handMove");
    UIText::SetWord(tipText.get(), WordIDs::UIGuideDropBallForm_Adapt_TipText);
    // A reused form still carries true from its last close; left so, neither way of closing would
    // work again.
    m_closing = false;
}

void UIGuideDropBallForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_closing) return;
    // Opened after the board already let its balls go (or with no board left): no release is coming.
    BallLevelManager* board = BallLevelManager::Current();
    // Tested on each update, not just at opening, so a board that goes away while the tip is up
    // also ends it.
    if (!board || board->hasReleasedBalls()) {
        plat::Log::Info("The drop-ball tip is open without a board still to drop: it closes.");
        m_closing = true;
        Close();
    }
}

void UIGuideDropBallForm::OnClose(bool isShutdown, void* userData) {
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UIGuideDropBallForm::OnBallLevelBegin(void*, plat::GameEventArgs&) {
    if (m_closing) return;
    // Set before Close so that an update arriving before the form is gone does not close it a
    // second time.
    m_closing = true;
    Close();
}

void UIGuideDropBallForm::Adapt() {
    ShortScreenFit::Fit(adaptTrans.get(), true);
}

}  // namespace Varnel
