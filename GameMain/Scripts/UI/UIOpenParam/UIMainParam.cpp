/*
 * Hands over the controller by raw pointer, so it must outlive the record's use.
 */
#include "GameMain/Scripts/UI/UIOpenParam/UIMainParam.h"

namespace Varnel {

UIMainParam* UIMainParam::Create(::Varnel::LevelControl* levelControl) {
    auto* p = plat::ReferencePool::Acquire<UIMainParam>();
    p->LevelControl = levelControl;
    return p;
}

}  // namespace Varnel
