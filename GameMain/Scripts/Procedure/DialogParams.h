#pragma once

#include <functional>
#include <string>

namespace Varnel {

// The content of a dialog. No screen of the game opens one with it.
struct DialogParams {
    int Mode = 0;
    std::string Title;
    std::string Message;
    bool PauseGame = false;
    std::string ConfirmText;
    std::function<void(void*)> OnClickConfirm;
    std::string CancelText;
    std::function<void(void*)> OnClickCancel;
    std::string OtherText;
    std::function<void(void*)> OnClickOther;
    std::string UserData;
};

}  // namespace Varnel
