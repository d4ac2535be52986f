/*
 * Finds layout faults by comparing rectangles. Check first gathers, once for all screens, the
 * graphics that are visibly drawn, then takes one screen at a time: its texts are tested against
 * their boxes and their visible rectangles kept, and then its buttons are tested against the
 * screen edges and those kept texts. Texts must therefore be gathered before buttons, and a text
 * is compared only with buttons of its own screen. CheckOpenForms supplies the screens from the UI
 * module.
 */
#include "platform/framework/ui/LayoutAudit.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasOrder.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/UIModule.h"

namespace plat {

namespace {

// How a graphic is drawn; clip has a meaning only while clipped is true.
struct Drawn {
    bool clipped = false;
    Rect clip;
};

// An object counts as being under itself, so a text on the button's own object belongs to the
// button.
bool Under(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The root's own name is left out because the messages print the screen's name in front.
std::string PathOf(const GameObject* o, const GameObject* root) {
    std::string path = o->name();
    for (const GameObject* p = o->parent(); p && p != root; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// A local rectangle of `rt` in screen pixels (overlay canvases: the world is the screen).
Rect OnScreen(const RectTransform* rt, const Rect& local) {
    // Two opposite corners are enough, but a negative scale can swap them, hence the min and max
    // for each axis.
    const Vector3 a = rt->TransformPoint({local.xMin(), local.yMin(), 0});
    const Vector3 b = rt->TransformPoint({local.xMax(), local.yMax(), 0});
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that merely touch do not overlap: spans 0 to 10 and 10 to 20 give x0 = x1 = 10
    // and so the empty rectangle. Callers test for width and height above 0.
    return x1 > x0 && y1 > y0 ? Rect::MinMax(x0, y0, x1, y1) : Rect{};
}

Rect Inset(const Rect& r, float by) {
    return Rect::MinMax(r.xMin() + by, r.yMin() + by, r.xMax() - by, r.yMax() - by);
}

}  // namespace

std::vector<std::string> LayoutAudit::Check(const std::vector<GameObject*>& screens) {
    std::map<const Graphic*, Drawn> drawn;
    // Being in this map is what "drawn" means below. The canvas entry's alpha is multiplied by the
    // graphic's own, so 0.1 times 0.1 is about the limit at which a graphic stops counting.
    for (const CanvasOrder::Entry& e : CanvasOrder::Collect())
        if (e.alpha * e.graphic->color.a > 0.01f) drawn[e.graphic] = {e.clipped, e.clip};
    const Rect screenRect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    std::vector<std::string> faults;
    for (GameObject* screen : screens) {
        if (!screen || !screen->activeInHierarchy()) continue;
        struct Label {
            Text* text;
            Rect where;
        };
        std::vector<Label> labels;
        for (Text* t : screen->GetComponentsInChildren<Text>(false)) {
            const auto it = drawn.find(t);
            // A text of nothing but spaces and line breaks shows nothing, so it can neither
            // overflow nor cover a button.
            if (it == drawn.end() || t->text().find_first_not_of(" \n") == std::string::npos) continue;
            const Rect box = t->rectTransform()->rect();
            const auto& lines = t->layout();
            // Both sizes are in the text's local units, before any scaling to the screen. With a
            // tolerance of 3, a box 100 wide accepts lines up to 103.
            if (lines.width > box.width + Tolerance || lines.height > box.height + Tolerance)
                faults.push_back(
                    fmt::format("{}: text '{}' \"{}\" is {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}",
                                screen->name(), PathOf(t->gameObject(), screen), t->text(), lines.width,
                                lines.height, box.width, box.height));
            // The drawn rectangle is used here instead of the box, so empty space in a large text
            // box does not count as running over a button.
            Rect where = OnScreen(t->rectTransform(), t->drawnRect());
            if (it->second.clipped) where = Intersection(where, it->second.clip);
            if (where.width > 0 && where.height > 0) labels.push_back({t, where});
        }
        for (Button* b : screen->GetComponentsInChildren<Button>(false)) {
            if (!b->isActiveAndEnabled()) continue;
            // A button without a target graphic is judged by the graphic on its own object; with
            // neither, it is skipped as not drawn.
            const Graphic* face = b->targetGraphic() ? b->targetGraphic() : b->GetComponent<Graphic>();
            const auto it = face ? drawn.find(face) : drawn.end();
            if (it == drawn.end()) continue;
            const RectTransform* rt = b->rectTransform();
            // On a 1920 x 1080 screen the limit below is 518400 square pixels: a button of 960 x
            // 540 is still checked, a larger one is passed over.
            const Rect where = OnScreen(rt, rt->rect());
            // A full-screen catcher of taps (around a popup) is no button a text could run over.
            if (where.width * where.height > 0.25f * screenRect.width * screenRect.height) continue;
            const std::string name = PathOf(b->gameObject(), screen);
            // A clipped button is exempt, since its mask may rightly hide the part that lies
            // outside, as in a scrolled list.
            if (!it->second.clipped &&
                (where.xMin() < -Tolerance || where.yMin() < -Tolerance ||
                 where.xMax() > screenRect.width + Tolerance || where.yMax() > screenRect.height + Tolerance))
                faults.push_back(
                    fmt::format("{}: button '{}' lies partly off the screen ({:.0f}, {:.0f} to "
                                "{:.0f}, {:.0f} on {:.0f} x {:.0f})",
                                screen->name(), name, where.xMin(), where.yMin(), where.xMax(), where.yMax(),
                                screenRect.width, screenRect.height));
            // Only the part that the mask leaves visible can be run over.
            const Rect face2 = it->second.clipped ? Intersection(where, it->second.clip) : where;
            for (const Label& label : labels) {
                if (Under(label.text->gameObject(), b->gameObject())) continue;
                // Shrinking the button forgives a slight overlap: a face from 100 to 200 is tested
                // as 103 to 197, so a text ending at 102 is not reported.
                const Rect over = Intersection(label.where, Inset(face2, Tolerance));
                if (over.width > 0 && over.height > 0)
                    faults.push_back(fmt::format("{}: text '{}' \"{}\" runs over the button '{}'",
                                                 screen->name(), PathOf(label.text->gameObject(), screen),
                                                 label.text->text(), name));
            }
        }
    }
    return faults;
}

std::vector<std::string> LayoutAudit::CheckOpenForms(const UIModule& ui) {
    std::vector<GameObject*> screens;
    for (UIForm* form : ui.GetAllLoadedUIForms())
        if (form && form->Handle()) screens.push_back(form->Handle());
    return Check(screens);
}

}  // namespace plat
