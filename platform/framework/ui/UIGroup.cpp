/*
 * Keeps the group's forms in a list, top first, with a paused and a covered flag for each.
 * AddUIForm and RefocusUIForm only change the list; Refresh then walks it from the top, works out
 * each form's state and calls a hook where a flag changes. A caller must therefore run Refresh
 * after adding, removing or refocusing a form, whereas SetDepth and SetPause do so themselves.
 */
#include "platform/framework/ui/UIGroup.h"

#include <algorithm>

#include "platform/core/FrameworkException.h"
#include "platform/framework/ui/UIForm.h"

namespace plat {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase* helper)
    : m_name(std::move(name)), m_depth(depth), m_helper(helper) {
    if (m_name.empty()) throw FrameworkException("UI group name is invalid.");
    if (!helper) throw FrameworkException("UI group helper is invalid.");
    // Told here directly, because SetDepth returns early when the depth is unchanged.
    helper->SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (m_depth == depth) return;
    m_depth = depth;
    if (auto* h = m_helper.get()) h->SetDepth(depth);
    Refresh();
}

void UIGroup::SetPause(bool pause) {
    if (m_pause == pause) return;
    m_pause = pause;
    Refresh();
}

UIForm* UIGroup::CurrentUIForm() const {
    // Looks at the top entry only: if that form has been destroyed the answer is null, even with
    // live forms below, until Refresh drops the entry.
    return m_forms.empty() ? nullptr : m_forms.front().form.get();
}

UIForm* UIGroup::GetUIForm(int serialId) const {
    for (auto& i : m_forms) {
        if (UIForm* f = i.form.get(); f && f->SerialId() == serialId) return f;
    }
    return nullptr;
}

UIForm* UIGroup::GetUIForm(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    // The search runs from the top, so of several forms with the same asset the topmost is found.
    for (auto& i : m_forms) {
        if (UIForm* f = i.form.get(); f && f->UIFormAssetName() == assetName) return f;
    }
    return nullptr;
}

std::vector<UIForm*> UIGroup::GetUIForms(const std::string& assetName) const {
    if (assetName.empty()) throw FrameworkException("UI form asset name is invalid.");
    std::vector<UIForm*> out;
    for (auto& i : m_forms) {
        if (UIForm* f = i.form.get(); f && f->UIFormAssetName() == assetName) out.push_back(f);
    }
    return out;
}

std::vector<UIForm*> UIGroup::GetAllUIForms() const {
    std::vector<UIForm*> out;
    for (auto& i : m_forms) {
        if (UIForm* f = i.form.get()) out.push_back(f);
    }
    return out;
}

void UIGroup::AddUIForm(UIForm* form) {
    // Starts as paused and covered without calling a hook, so the next Refresh sends OnResume and
    // OnReveal if the form's place allows it.
    m_forms.push_front(Info{form, true, true});
}

void UIGroup::RemoveUIForm(UIForm* form) {
    auto it =
        std::find_if(m_forms.begin(), m_forms.end(), [&](const Info& i) { return i.form.get() == form; });
    if (it == m_forms.end()) {
        throw FrameworkException("Can not find UI form info for serial id '" +
                                 std::to_string(form->SerialId()) + "', UI form asset name is '" +
                                 form->UIFormAssetName() + "'.");
    }
    // A leaving form is first covered and then paused, unless it already is, so every OnReveal and
    // OnResume gets its counterpart. Each flag is set before its hook, so a Refresh from inside
    // the hook does not repeat the call.
    if (!it->covered) {
        it->covered = true;
        form->OnCover();
    }
    if (!it->paused) {
        it->paused = true;
        form->OnPause();
    }
    m_forms.erase(it);
}

void UIGroup::RefocusUIForm(UIForm* form, void* userData) {
    auto it =
        std::find_if(m_forms.begin(), m_forms.end(), [&](const Info& i) { return i.form.get() == form; });
    if (it == m_forms.end()) throw FrameworkException("Can not find UI form info.");
    // Moves the list node itself, so the flags are kept and iterators stay valid.
    m_forms.splice(m_forms.begin(), m_forms, it);
    form->OnRefocus(userData);
}

void UIGroup::Refresh() {
    // Both values describe what lies above the form being visited. Take A, B and C from the top,
    // where only B pauses covered forms: A runs uncovered, B runs covered, and C is covered and
    // paused.
    bool pause = m_pause;
    bool cover = false;
    // The top form gets the number of entries and each live form below it one less: 3, 2, 1 for
    // three forms. Entries of destroyed forms are still counted here.
    int depth = UIFormCount();
    for (auto it = m_forms.begin(); it != m_forms.end();) {
        // The iterator moves on before the entry is handled, so erasing the current entry does not
        // break the walk.
        auto current = it++;
        UIForm* form = current->form.get();
        if (!form) {
            m_forms.erase(current);
            continue;
        }
        form->OnDepthChanged(m_depth, depth--);
        // A paused form is always covered too, and hears OnCover before OnPause.
        if (pause) {
            if (!current->covered) {
                current->covered = true;
                form->OnCover();
            }
            if (!current->paused) {
                current->paused = true;
                form->OnPause();
            }
            continue;
        }
        if (current->paused) {
            current->paused = false;
            form->OnResume();
        }
        // Set after this form has been resumed, so it affects only the forms below.
        if (form->PauseCoveredUIForm()) pause = true;
        if (cover) {
            if (!current->covered) {
                current->covered = true;
                form->OnCover();
            }
        } else {
            if (current->covered) {
                current->covered = false;
                form->OnReveal();
            }
            // From here on every form has another above it, so at most one form in the group is
            // uncovered.
            cover = true;
        }
    }
}

void UIGroup::Update(float elapsed, float realElapsed) {
    // A form closed by another's update is not visited afterwards.
    std::vector<Handle<UIForm>> forms;
    // Works on a copy, since an update may open or close forms and change the list. A form added
    // meanwhile waits for the next Update.
    for (auto& i : m_forms) forms.push_back(i.form);
    for (auto& h : forms) {
        UIForm* f = h.get();
        if (!f) continue;
        auto it =
            std::find_if(m_forms.begin(), m_forms.end(), [&](const Info& i) { return i.form.get() == f; });
        // The flag is read just before the call, so a form paused by an earlier form's update is
        // already skipped in this round.
        if (it == m_forms.end() || it->paused) continue;
        f->OnUpdate(elapsed, realElapsed);
    }
}

}  // namespace plat
