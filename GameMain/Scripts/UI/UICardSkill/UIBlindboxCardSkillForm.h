#pragma once

#include <vector>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class GameObject;
class SkeletonGraphic;
class Text;
class Transform;
struct TrackEntry;
}  // namespace plat

namespace Varnel {

// The draw result: a box throws the drawn cards onto a grid; the close button works once the last card
// has landed and the box has opened.
class UIBlindboxCardSkillForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UIBlindboxCardSkillForm")
public:
    struct DrawnCard {
        int cardId = 0;
        bool isNew = false;
        bool isSSR = false;
    };

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void Fields(plat::FieldVisitor& v) override;

    // Grid position of entry `index` of `count` around (x, y) with `column` per row.
    static plat::Vector3 GridPosition(int index, int count, int column, float x, float y, float lineHeight,
                                      float itemWidth);
    bool CloseClickable() const;
    void OnCloseBtnClick();

private:
    void FlyCard(int index, float delay, const plat::Vector3& target);
    void OnBoxShown();
    void EnableClose();

    std::vector<DrawnCard> cardIdWithNewCheck;
    plat::Handle<plat::GameObject> cardCellTemplate;
    plat::Handle<plat::Button> close_btn;
    plat::Handle<plat::SkeletonGraphic> blindbox_spine;
    plat::Handle<plat::Transform> item_pos;
    plat::Handle<plat::Text> claim_text;
    int column = 4;
    float line_height = 140.0f;
    float item_width = 140.0f;
    int cardIndex = 0;
    bool m_boxShown = false;
    bool m_cardsLanded = false;
};

}  // namespace Varnel
