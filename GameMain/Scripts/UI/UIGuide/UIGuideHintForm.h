#pragma once

#include <functional>
#include <memory>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "GameMain/Scripts/UI/UIGuide/GuideHoleTarget.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace plat {
class Image;
class Text;
class Transform;
}  // namespace plat

namespace Varnel {

class GuideHollowOut;

// The hint overlay of the guide kit: the mask's hole framed by an image, with the row's description.
class UIGuideHintForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIGuideHintForm")
public:
    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float, float) override {}
    void OnMaskButtonClick();

private:
    plat::Handle<GuideHollowOut> Mask;
    plat::Handle<plat::Image> Hint;
    plat::Handle<plat::Text> Des;
    plat::Handle<plat::Transform> desGg;
    plat::Vector3 desDefaultPosition;
    // The opening's parameter, copied: the record belongs to its sender.
    std::shared_ptr<const Data::GuideData> m_row;
    std::function<void()> m_closeCallBack;
    std::function<void()> m_skipCallBack;
    GuideHoleTarget m_hole;
};

}  // namespace Varnel
