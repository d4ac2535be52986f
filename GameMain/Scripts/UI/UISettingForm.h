#pragma once

#include <string>

#include "GameMain/Scripts/UI/UGuiFormEx.h"
#include "platform/engine/Handle.h"

namespace plat {
class Button;
class Slider;
class Text;
}  // namespace plat

namespace Varnel {

// Music and sound volumes, the language and the privacy page. A volume applies at once; it reaches the
// settings store and the save file at most every WriteInterval seconds of real time while the slider
// moves, and when the screen closes, so a drag does not write the profile on every step.
class UISettingForm : public UGuiFormEx {
    PLAT_COMPONENT("Varnel.UISettingForm")
public:
    static constexpr float WriteInterval = 0.25f;

    // The privacy page's address (a field of the template).
    std::string privacyPolicyUrl;

    void OnInit(void* userData) override;
    void OnOpen(void* userData) override;
    void OnClose(bool isShutdown, void* userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

    void OnMusicValueChanged(float value);
    void OnSoundValueChanged(float value);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void OnPrivacyBtnClick();
    void OnCloseBtnClick();
    // Writes volumes changed since the last write; true when something was written.
    bool FlushVolumes();
    int ProfileWrites() const { return m_profileWrites; }

    // The label of a language: its own catalogue entry, "English", or word 602 for simplified Chinese.
    static std::string LanguageLabel(int language);

    void Fields(plat::FieldVisitor& v) override;

private:
    void AddListeners(bool add);
    void RefreshTexts();
    void ChangeLanguage(int language);

    plat::Handle<plat::Slider> musicBar, soundBar;
    plat::Handle<plat::Button> privacyBtn, close_btn, LeftBtn, RightBtn;
    plat::Handle<plat::Text> title_text, musicText, soundText, privacyText, LangText;
    bool m_musicDirty = false;
    bool m_soundDirty = false;
    float m_sinceWrite = WriteInterval;
    int m_profileWrites = 0;
};

}  // namespace Varnel
