#pragma once

#include "platform/framework/FrameworkModule.h"

namespace plat {

// The framework's Base module: process-wide switches of the framework. The desktop build always reads
// the staged content tree, so the editor resource mode stays off unless a caller sets it.
class BaseModule : public FrameworkModule {
public:
    bool EditorResourceMode() const { return m_editorResourceMode; }
    void SetEditorResourceMode(bool value) { m_editorResourceMode = value; }

private:
    bool m_editorResourceMode = false;
};

}  // namespace plat
