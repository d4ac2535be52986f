/*
 * Lets the player set music and sound volume, step through the languages and open the privacy
 * page. A slider step reaches the sound groups and the profile's user data at once and marks that
 * volume dirty; FlushVolumes later carries dirty volumes to the settings and saves the profile,
 * paced by m_sinceWrite, which OnUpdate advances. OnOpen adds the listeners that OnClose removes,
 * both on controls OnInit has looked up. A language step runs through ChangeLanguage, which
 * switches the package, redraws this screen, stores the choice and then tells the other screens.
 */
#include "GameMain/Scripts/UI/UISettingForm.h"

#include "GameMain/Scripts/Base/GameEntry.h"
#include "GameMain/Scripts/Data/Player/DataPlayer.h"
#include "GameMain/Scripts/Definition/Constant.h"
#include "GameMain/Scripts/Event/LanguageChangeEventArgs.h"
#include "GameMain/Scripts/Extension/DataExtension.h"
#include "GameMain/Scripts/Extension/UIExtension.h"
#include "GameMain/Scripts/Localization/DictionaryLanguage.h"
#include "GameMain/Scripts/Localization/SupportedLanguages.h"
#include "GameMain/Scripts/Sound/SoundExtension.h"
#include "GameMain/Scripts/UI/FormLookup.h"
#include "GameMain/Scripts/UI/UIBattlePauseForm.h"
#include "GameMain/Scripts/UI/UIBattlePrepareForm.h"
#include "GameMain/Scripts/UI/UIBattlingForm.h"
#include "GameMain/Scripts/UI/UIEquip/UIEquipForm.h"
#include "GameMain/Scripts/UI/UIMainForm.h"
#include "GameMain/Scripts/UI/UIText.h"
#include "GameMain/Scripts/Utility/UIBehavior.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateReader.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/framework/event/EventPool.h"
#include "platform/framework/localization/LocalizationPackage.h"
#include "platform/framework/setting/SettingManager.h"
#include "platform/framework/sound/SoundModule.h"
#include "platform/framework/ui/UIModule.h"
#include "platform/framework/web/UrlOpener.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(UISettingForm);

namespace {

const char* const kMusicGroup = "Music";
// One slider drives both groups: the handler and FlushVolumes loop over this list, so a group
// added here is both applied and stored.
const char* const kSoundGroups[] = {"SFX", "SFX/UI"};

// Heard at once; stored later by FlushVolumes.
void ApplyVolume(const char* group, float value) {
    if (plat::SoundModule* sound = GameEntry::Sound())
        if (plat::SoundGroup* g = sound->GetSoundGroup(group)) g->SetVolume(value);
}

}  // namespace

void UISettingForm::OnInit(void* userData) {
    UGuiFormEx::OnInit(userData);
    UIBehavior* b = FormLookup::Behavior(gameObject());
    musicBar = b->FindSlider("musicBar");
    soundBar = b->FindSlider("soundBar");
    privacyBtn = b->FindButton("privacyBtn");
    close_btn = b->FindButton("close_btn");
    LeftBtn = b->FindButton("LeftBtn");
    RightBtn = b->FindButton("RightBtn");
    title_text = b->FindTextMeshProUGUI("title_text");
    musicText = b->FindTextMeshProUGUI("musicText");
    soundText = b->FindTextMeshProUGUI("soundText");
    privacyText = b->FindTextMeshProUGUI("privacyText");
    LangText = b->FindTextMeshProUGUI("LangText");
}

// Adding and removing share one list of controls, so a control wired here is also released on
// close. Removal has to name the same object and method as the adding did.
void UISettingForm::AddListeners(bool add) {
    auto wire = [add, this](plat::Button* button, void (UISettingForm::*fn)()) {
        if (!button) return;
        if (add)
            button->onClick.AddListener(this, fn);
        else
            button->onClick.RemoveListener(this, fn);
    };
    wire(privacyBtn.get(), &UISettingForm::OnPrivacyBtnClick);
    wire(close_btn.get(), &UISettingForm::OnCloseBtnClick);
    wire(LeftBtn.get(), &UISettingForm::OnLeftBtnClick);
    wire(RightBtn.get(), &UISettingForm::OnRightBtnClick);
    auto wireSlider = [add, this](plat::Slider* slider, void (UISettingForm::*fn)(float)) {
        if (!slider) return;
        if (add)
            slider->onValueChanged.AddListener(this, fn);
        else
            slider->onValueChanged.RemoveListener(this, fn);
    };
    wireSlider(musicBar.get(), &UISettingForm::OnMusicValueChanged);
    wireSlider(soundBar.get(), &UISettingForm::OnSoundValueChanged);
}

void UISettingForm::OnOpen(void* userData) {
    UGuiFormEx::OnOpen(userData);
    AddListeners(true);
    // A full interval is credited at opening, so the first slider step is written at once. If both
    // stored volumes differ from their sliders, the music handler writes and sets the clock to 0,
    // and the sound volume waits for OnUpdate or OnClose.
    m_sinceWrite = WriteInterval;
    if (auto* player = FindData<Data::DataPlayer>()) {
        // The listeners exist: a stored value that differs from the slider runs its handler.
        if (plat::Slider* s = musicBar.get()) s->SetValue(player->userData->musicVolume);
        if (plat::Slider* s = soundBar.get()) s->SetValue(player->userData->soundVolume);
    }
    RefreshTexts();
}

void UISettingForm::OnClose(bool isShutdown, void* userData) {
    // A step made less than one interval before closing is still dirty here, and this call writes
    // it without waiting.
    FlushVolumes();
    AddListeners(false);
    UGuiFormEx::OnClose(isShutdown, userData);
}

void UISettingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UGuiFormEx::OnUpdate(elapseSeconds, realElapseSeconds);
    // The sum keeps growing while nothing is dirty, because FlushVolumes returns before resetting
    // it, so the first step after a rest is written at once.
    m_sinceWrite += realElapseSeconds;
    // A drag that stopped is written within one interval of its last step.
    if (m_sinceWrite >= WriteInterval) FlushVolumes();
}

// Steps at 0, 0.1 and 0.2 s after a rest give two saves: the first at once, and the last value
// from OnUpdate when 0.25 s have passed since the first.
void UISettingForm::OnMusicValueChanged(float value) {
    ApplyVolume(kMusicGroup, value);
    // The profile's copy must be set before FlushVolumes, which reads the volume from there and
    // not from the slider.
    if (auto* player = FindData<Data::DataPlayer>()) player->userData->musicVolume = value;
    m_musicDirty = true;
    if (m_sinceWrite >= WriteInterval) FlushVolumes();
}

// Has its own dirty flag but shares the clock with the music handler, so a recent music write also
// holds back a sound write.
void UISettingForm::OnSoundValueChanged(float value) {
    for (const char* group : kSoundGroups) ApplyVolume(group, value);
    if (auto* player = FindData<Data::DataPlayer>()) player->userData->soundVolume = value;
    m_soundDirty = true;
    if (m_sinceWrite >= WriteInterval) FlushVolumes();
}

bool UISettingForm::FlushVolumes() {
    if (!m_musicDirty && !m_soundDirty) return false;
    auto* player = FindData<Data::DataPlayer>();
    plat::SoundModule* sound = GameEntry::Sound();
    if (sound && player) {
        if (m_musicDirty) SoundExtension::SetVolume(*sound, kMusicGroup, player->userData->musicVolume);
        if (m_soundDirty)
            for (const char* group : kSoundGroups)
                SoundExtension::SetVolume(*sound, group, player->userData->soundVolume);
    }
    // One save covers both volumes, whichever flag was set.
    if (player) {
        player->SaveData();
        ++m_profileWrites;
    }
    m_musicDirty = m_soundDirty = false;
    m_sinceWrite = 0;
    return true;
}

std::string UISettingForm::LanguageLabel(int language) {
    auto lang = static_cast<SupportedLanguages>(language);
    if (lang == SupportedLanguages::ChineseSimplified)
        return UIText::Word(WordIDs::UISettingForm_language_text);
    const char* name = SupportedLanguageName(lang);
    // The name doubles as the catalogue key for the other languages; the English name is already
    // the text to show.
    if (lang == SupportedLanguages::English) return name;
    return plat::LocalizationPackage::Instance().GetText(std::string_view(name));
}

void UISettingForm::RefreshTexts() {
    UIText::SetWord(title_text.get(), WordIDs::UISettingForm_textBg_title_text);
    UIText::SetWord(musicText.get(), WordIDs::UISettingForm_musicAdjust_musicText);
    UIText::SetWord(soundText.get(), WordIDs::UISettingForm_soundAdjust_soundText);
    UIText::SetWord(privacyText.get(), WordIDs::UISettingForm_privacyBtn_privacyText);
    UIText::Set(LangText.get(), LanguageLabel(plat::LocalizationPackage::Instance().CurrentLanguage()));
}

// The order matters: package and dictionary switch before a text is fetched, and the setting is
// stored before the event and the other screens, so whoever reacts finds the new language in
// place.
void UISettingForm::ChangeLanguage(int language) {
    plat::LocalizationPackage::Instance().SetCurrentLanguage(language);
    // The package is asked again instead of using the argument, so the dictionary and the stored
    // setting follow the language it actually took.
    DictionaryLanguage::Follow(plat::LocalizationPackage::Instance().CurrentLanguage());
    RefreshTexts();
    if (plat::SettingManager* setting = GameEntry::Setting()) {
        setting->SetInt(Constant::Setting::Language, plat::LocalizationPackage::Instance().CurrentLanguage());
        setting->Save();
    }
    if (plat::EventPool* events = GameEntry::Event()) events->Fire(this, LanguageChangeEventArgs::Create());
    // The open screens that show words take the new language now.
    if (plat::UIModule* ui = GameEntry::UI()) {
        // dynamic_cast yields null for a null form as well as for one of another type, so a screen
        // that is not there is skipped. The same holds for the lookups below.
        if (auto* main = dynamic_cast<UIMainForm*>(UIExtension::GetUIForm(*ui, EnumUIForm::UIMainForm)))
            main->InitLocalization();
        if (auto* equip = dynamic_cast<UIEquipForm*>(UIExtension::GetUIForm(*ui, EnumUIForm::UIEquipForm)))
            equip->InitLocalization();
        if (auto* prepare = dynamic_cast<UIBattlePrepareForm*>(
                UIExtension::GetUIForm(*ui, EnumUIForm::UIBattlePrepareForm))) {
            prepare->UpdateCurrentChapterText();
            prepare->UpdateFightLocalText();
        }
        // Opened from the pause: the pause beneath and the battle display's wave text follow too.
        if (auto* pause =
                dynamic_cast<UIBattlePauseForm*>(UIExtension::GetUIForm(*ui, EnumUIForm::UIBattlePauseForm)))
            pause->InitLocalization();
        if (auto* battling =
                dynamic_cast<UIBattlingForm*>(UIExtension::GetUIForm(*ui, EnumUIForm::UIBattlingForm)))
            battling->InitLocalization();
    }
}

// The package picks the neighbour, so the order of the languages and what happens at either end
// are decided there.
void UISettingForm::OnLeftBtnClick() {
    ChangeLanguage(plat::LocalizationPackage::Instance().PreviousLanguage());
}

void UISettingForm::OnRightBtnClick() {
    ChangeLanguage(plat::LocalizationPackage::Instance().NextLanguage());
}

void UISettingForm::OnPrivacyBtnClick() {
    plat::UrlOpener::Open(privacyPolicyUrl);
}

void UISettingForm::OnCloseBtnClick() {
    Close();
}

void UISettingForm::Fields(plat::FieldVisitor& v) {
    v.Field("privacyPolicyUrl", privacyPolicyUrl);
    // The inherited fields must be passed on too, or the visitor would see only the address.
    UGuiFormEx::Fields(v);
}

}  // namespace Varnel
