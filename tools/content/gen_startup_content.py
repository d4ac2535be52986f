#!/usr/bin/env python3
"""Writes the start-up content the game boots with: configuration, dictionaries, the text catalogue,
fonts and their materials, sprite atlases, the UI material, battle backgrounds and sounds.

Run from the repository root; the output is committed (nothing here runs at build time):
    tools/content/gen_startup_content.py
Sounds need sox and lame (Debian packages); without them existing sound files are kept.
"""
import json, math, os, re, shutil, struct, subprocess, wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GM = os.path.join(ROOT, "Assets", "GameMain")


def write(rel, text):
    path = os.path.join(GM, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def write_json(rel, obj, indent=1):
    write(rel, json.dumps(obj, ensure_ascii=False, indent=indent) + "\n")


# ---- configuration --------------------------------------------------------------------------------------
CONFIG = [
    ("refresh_buff_k1", "30"), ("refresh_buff_k2", "1.5"), ("force_ad_percentage", "0.3"),
    ("unlock_lv_talents", "5"), ("unlock_lv_skills", "10"), ("unlock_lv_permacards", "15"),
    ("unlock_lv_allheroesbonuses", "20"), ("unlock_lv_ultimatecard", "25"),
    ("battle_try_wave", "3"), ("battle_try_multiple", "1.5"),
]
write("Configs/DefaultConfig.txt",
      "# The configuration table: key<TAB>value per line.\n" + "".join(f"{k}\t{v}\n" for k, v in CONFIG))

# ---- languages ------------------------------------------------------------------------------------------
LANGS = ["English", "French", "Spanish", "Portuguese", "Indonesian", "Vietnamese", "Arabic", "Hindi",
         "ChineseSimplified", "ChineseTraditional"]

# ---- text ids -------------------------------------------------------------------------------------------
wordids_h = open(os.path.join(ROOT, "GameMain", "Scripts", "Definition", "WordIDs.h"), encoding="utf-8").read()
WORDS = [(m.group(1), int(m.group(2))) for m in re.finditer(r"^\s*([A-Za-z_0-9]+) = (\d+),", wordids_h, re.M)]

PARTS = {1: "Weapon", 2: "Ring", 3: "Gloves", 4: "Helmet", 5: "Armor", 6: "Shoes"}
PART_NAMES = {
    1: ["Rusty Blade", "Iron Sword", "Steel Saber", "Storm Edge", "Dragon Fang", "Void Reaver"],
    2: ["Copper Ring", "Silver Band", "Jade Loop", "Ruby Signet", "Star Circle", "Eternal Ring"],
    3: ["Cloth Wraps", "Leather Gloves", "Iron Gauntlets", "Hunter Grips", "Titan Fists", "Phoenix Hands"],
    4: ["Straw Hat", "Leather Cap", "Iron Helm", "Knight Visor", "Warlord Crown", "Celestial Helm"],
    5: ["Padded Vest", "Leather Armor", "Chain Mail", "Plate Armor", "Guardian Plate", "Aegis Mantle"],
    6: ["Sandals", "Leather Boots", "Iron Greaves", "Swift Boots", "Wind Striders", "Comet Treads"],
}
SUITS = ["Warrior Set", "Tactician Set", "Rogue Set", "Collector Set", "Defender Set"]
SUIT_EFFECTS = ["Attack +15% when wearing 3 pieces", "Critical chance +10% when wearing 3 pieces",
                "Evasion +8% when wearing 3 pieces", "Coins from battles +20% when wearing 3 pieces",
                "Damage taken -12% when wearing 3 pieces"]
QUALITIES = ["Common", "Uncommon", "Rare", "Epic", "Legendary", "Mythic"]
CHAPTERS = ["Green Meadows", "Whispering Woods", "Sunken Caves", "Desert of Bones", "Frozen Peaks",
            "Ember Valley", "Stormy Coast", "Crystal Depths", "Shadow Citadel", "Sky Fortress"]
SHOP_CATEGORIES = ["Daily Deals", "Special Offers", "Chests", "Gems", "Coins", "Hero Tokens", "Blueprints"]
HEROES = ["Woodie", "Cowboy", "Barbarian", "Rexx", "Sunna", "Nova", "Grim", "Luma", "Vex", "Orin"]
CAREERS = ["Archer", "Gunslinger", "Axe Warrior", "Beast Tamer", "Fire Mage", "Spearman", "Reaper", "Healer",
           "Assassin", "Paladin"]
CARD_KINDS = {1: "Attack", 2: "Defense", 3: "Ball", 4: "Skill", 5: "Ultimate"}

SPECIAL = {
    "UIAgreementForm_titleBg_title": "Terms of Use",
    "UIAgreementForm_popup_bg_des": "Welcome! Before you play, please read our <link=\"https://varnel.invalid/terms\"><color=#3498db>Terms of Service</color></link> and <link=\"https://varnel.invalid/privacy\"><color=#3498db>Privacy Policy</color></link>. Tap Accept to agree and start the game.",
    "UIAgreementForm_TermsService_TermsServiceText": "Terms of Service",
    "UIAgreementForm_PrivacyPolicy_PrivacyPolicyText": "Privacy Policy",
    "UIAgreementForm_Accept_AcceptText": "Accept",
    "UIBattlePauseForm_PauseTitle_PauseTitle": "Paused",
    "UIBattlePauseForm_LeaveBtn_LeaveText": "Leave",
    "UIBattlePauseForm_ContinueBtn_ContinueText": "Continue",
    "UIBattlePauseLeaveForm_TopBg_end_text": "Leave Battle?",
    "UIBattlePauseLeaveForm_popup_bg_TipText": "Your progress in this battle will be lost.",
    "UIBattlePauseLeaveForm_YesBtn_YesText": "Yes",
    "UIBattlePauseLeaveForm_NoBtn_NoText": "No",
    "UIBattlePrepareForm_episode_info_ChapterNumText": "Chapter {0}",
    "UIBattlePrepareForm_FightBtn_FightText": "Fight",
    "UIBattlingForm_WaveBar_WaveText": "Wave {0}",
    "UIMainForm_ToggleInfo_ShopText": "Shop",
    "UIMainForm_ToggleInfo_GrarText": "Gear",
    "UIMainForm_ToggleInfo_BattleText": "Battle",
    "UIMainForm_ToggleInfo_HeroText": "Heroes",
    "UIMainForm_ToggleInfo_UpgradeText": "Upgrade",
    "UISettingForm_textBg_title_text": "Settings",
    "UISettingForm_musicAdjust_musicText": "Music",
    "UISettingForm_soundAdjust_soundText": "Sound",
    "UISettingForm_privacyBtn_privacyText": "Privacy Policy",
    "UISettingForm_restoreBuyBtn_restoreBuyText": "Restore Purchases",
    "UISettingForm_language_text": "Language",
    "UISettingForm_language_text2": "English",
    "UIReviveForm_Adapt_titleText": "Revive?",
    "UIReviveForm_Adapt_TipText": "Watch a video to revive with full health.",
    "UIReviveForm_Adapt_ReviveText": "Revive",
    "UISettlementForm_Title_TitleText1": "Victory!",
    "UISettlementForm_Title_TitleText2": "Defeat",
    "UISettlementForm_RewardInfo_CollectText": "Collect",
    "UISettlementForm_goin_DoubleText": "Double",
    "UISelectSkillForm_RefreshBtn_RefreshText": "Refresh",
    "UISelectSkillForm_GetAllBtn_GetAllText": "Get All",
    "UISelectSkillForm_Adapt_TipText": "Choose a skill",
    "UIAdNotReadyForm_AdNotReady_NotReadyText": "The video is not ready yet.",
    "UIAdNotReadyForm_AdNotReady_NotReadyText1": "Please try again later.",
    "AttackText": "Attack", "DefenseText": "Defense", "HEALTHText": "Health",
    "MissText": "Miss", "AbsorbText": "Absorb", "BlockText": "Block", "ReloadText": "Reload", "FuryText": "Fury",
    "HeadShotText": "Headshot", "MultiAttackText": "Multi Attack", "DualAttackText": "Dual Attack",
    "DoubleShotText": "Double Shot", "EquippedText": "Equipped", "BossWaveText": "Boss Wave",
    "WarriorSet": "Warrior Set", "TacticianSet": "Tactician Set", "RougeSet": "Rogue Set",
    "CollectorSet": "Collector Set", "DefenderSet": "Defender Set", "DESIGNS": "Designs",
    "ChineseTraditional": "繁體中文", "Hindi": "हिन्दी", "Arabic": "العربية", "French": "Français",
    "Vietnamese": "Tiếng Việt", "Portuguese": "Português", "Indonesian": "Bahasa Indonesia", "Spanish": "Español",
}

# Texts of the start-up, the main screen, the settings and the battle in the other nine languages.
TRANSLATED = {
    "UIAgreementForm_titleBg_title": ["Conditions d'utilisation", "Términos de uso", "Termos de uso", "Ketentuan Penggunaan", "Điều khoản sử dụng", "شروط الاستخدام", "उपयोग की शर्तें", "使用条款", "使用條款"],
    "UIAgreementForm_popup_bg_des": [
        "Bienvenue ! Avant de jouer, lisez nos <link=\"https://varnel.invalid/terms\"><color=#3498db>Conditions</color></link> et notre <link=\"https://varnel.invalid/privacy\"><color=#3498db>Politique de confidentialité</color></link>.",
        "¡Bienvenido! Antes de jugar, lee nuestros <link=\"https://varnel.invalid/terms\"><color=#3498db>Términos</color></link> y la <link=\"https://varnel.invalid/privacy\"><color=#3498db>Política de privacidad</color></link>.",
        "Bem-vindo! Antes de jogar, leia os <link=\"https://varnel.invalid/terms\"><color=#3498db>Termos</color></link> e a <link=\"https://varnel.invalid/privacy\"><color=#3498db>Política de privacidade</color></link>.",
        "Selamat datang! Sebelum bermain, baca <link=\"https://varnel.invalid/terms\"><color=#3498db>Ketentuan</color></link> dan <link=\"https://varnel.invalid/privacy\"><color=#3498db>Kebijakan Privasi</color></link> kami.",
        "Chào mừng! Trước khi chơi, hãy đọc <link=\"https://varnel.invalid/terms\"><color=#3498db>Điều khoản</color></link> và <link=\"https://varnel.invalid/privacy\"><color=#3498db>Chính sách bảo mật</color></link>.",
        "مرحبًا! قبل اللعب، يرجى قراءة <link=\"https://varnel.invalid/terms\"><color=#3498db>شروط الخدمة</color></link> و<link=\"https://varnel.invalid/privacy\"><color=#3498db>سياسة الخصوصية</color></link>.",
        "स्वागत है! खेलने से पहले हमारी <link=\"https://varnel.invalid/terms\"><color=#3498db>सेवा की शर्तें</color></link> और <link=\"https://varnel.invalid/privacy\"><color=#3498db>गोपनीयता नीति</color></link> पढ़ें।",
        "欢迎！开始游戏前，请阅读我们的<link=\"https://varnel.invalid/terms\"><color=#3498db>服务条款</color></link>和<link=\"https://varnel.invalid/privacy\"><color=#3498db>隐私政策</color></link>。",
        "歡迎！開始遊戲前，請閱讀我們的<link=\"https://varnel.invalid/terms\"><color=#3498db>服務條款</color></link>和<link=\"https://varnel.invalid/privacy\"><color=#3498db>隱私政策</color></link>。"],
    "UIAgreementForm_TermsService_TermsServiceText": ["Conditions", "Términos", "Termos", "Ketentuan", "Điều khoản", "شروط الخدمة", "सेवा की शर्तें", "服务条款", "服務條款"],
    "UIAgreementForm_PrivacyPolicy_PrivacyPolicyText": ["Confidentialité", "Privacidad", "Privacidade", "Privasi", "Bảo mật", "الخصوصية", "गोपनीयता नीति", "隐私政策", "隱私政策"],
    "UIAgreementForm_Accept_AcceptText": ["Accepter", "Aceptar", "Aceitar", "Terima", "Đồng ý", "قبول", "स्वीकार करें", "接受", "接受"],
    "UIMainForm_ToggleInfo_ShopText": ["Boutique", "Tienda", "Loja", "Toko", "Cửa hàng", "المتجر", "दुकान", "商店", "商店"],
    "UIMainForm_ToggleInfo_GrarText": ["Équipement", "Equipo", "Equipamento", "Perlengkapan", "Trang bị", "العتاد", "उपकरण", "装备", "裝備"],
    "UIMainForm_ToggleInfo_BattleText": ["Combat", "Batalla", "Batalha", "Pertempuran", "Chiến đấu", "المعركة", "युद्ध", "战斗", "戰鬥"],
    "UIMainForm_ToggleInfo_HeroText": ["Héros", "Héroes", "Heróis", "Pahlawan", "Anh hùng", "الأبطال", "नायक", "英雄", "英雄"],
    "UIMainForm_ToggleInfo_UpgradeText": ["Amélioration", "Mejora", "Melhoria", "Tingkatkan", "Nâng cấp", "ترقية", "उन्नयन", "升级", "升級"],
    "UISettingForm_textBg_title_text": ["Paramètres", "Ajustes", "Configurações", "Pengaturan", "Cài đặt", "الإعدادات", "सेटिंग्स", "设置", "設定"],
    "UISettingForm_musicAdjust_musicText": ["Musique", "Música", "Música", "Musik", "Nhạc", "الموسيقى", "संगीत", "音乐", "音樂"],
    "UISettingForm_soundAdjust_soundText": ["Son", "Sonido", "Som", "Suara", "Âm thanh", "الصوت", "ध्वनि", "音效", "音效"],
    "UISettingForm_language_text": ["Langue", "Idioma", "Idioma", "Bahasa", "Ngôn ngữ", "اللغة", "भाषा", "语言", "語言"],
    "UISettingForm_language_text2": ["Français", "Español", "Português", "Bahasa Indonesia", "Tiếng Việt", "العربية", "हिन्दी", "简体中文", "繁體中文"],
    "UISettingForm_privacyBtn_privacyText": ["Confidentialité", "Privacidad", "Privacidade", "Privasi", "Bảo mật", "الخصوصية", "गोपनीयता", "隐私政策", "隱私政策"],
    "UIBattlePauseForm_PauseTitle_PauseTitle": ["Pause", "Pausa", "Pausa", "Jeda", "Tạm dừng", "إيقاف مؤقت", "विराम", "暂停", "暫停"],
    "UIBattlePauseForm_LeaveBtn_LeaveText": ["Quitter", "Salir", "Sair", "Keluar", "Rời đi", "مغادرة", "छोड़ें", "离开", "離開"],
    "UIBattlePauseForm_ContinueBtn_ContinueText": ["Continuer", "Continuar", "Continuar", "Lanjut", "Tiếp tục", "متابعة", "जारी रखें", "继续", "繼續"],
    "UIBattlePrepareForm_FightBtn_FightText": ["Combattre", "Luchar", "Lutar", "Bertarung", "Chiến", "قتال", "लड़ो", "战斗", "戰鬥"],
    "UIBattlePrepareForm_episode_info_ChapterNumText": ["Chapitre {0}", "Capítulo {0}", "Capítulo {0}", "Bab {0}", "Chương {0}", "الفصل {0}", "अध्याय {0}", "第{0}章", "第{0}章"],
    "UIBattlingForm_WaveBar_WaveText": ["Vague {0}", "Oleada {0}", "Onda {0}", "Gelombang {0}", "Đợt {0}", "الموجة {0}", "लहर {0}", "第{0}波", "第{0}波"],
    "UISettlementForm_Title_TitleText1": ["Victoire !", "¡Victoria!", "Vitória!", "Menang!", "Chiến thắng!", "انتصار!", "विजय!", "胜利！", "勝利！"],
    "UISettlementForm_Title_TitleText2": ["Défaite", "Derrota", "Derrota", "Kalah", "Thất bại", "هزيمة", "हार", "失败", "失敗"],
    "UISettlementForm_RewardInfo_CollectText": ["Récupérer", "Recoger", "Coletar", "Ambil", "Nhận", "استلام", "लें", "领取", "領取"],
    "UISelectSkillForm_Adapt_TipText": ["Choisissez une compétence", "Elige una habilidad", "Escolha uma habilidade", "Pilih keahlian", "Chọn kỹ năng", "اختر مهارة", "एक कौशल चुनें", "选择一个技能", "選擇一個技能"],
    "AttackText": ["Attaque", "Ataque", "Ataque", "Serangan", "Tấn công", "هجوم", "आक्रमण", "攻击", "攻擊"],
    "DefenseText": ["Défense", "Defensa", "Defesa", "Pertahanan", "Phòng thủ", "دفاع", "रक्षा", "防御", "防禦"],
    "HEALTHText": ["Santé", "Salud", "Vida", "Nyawa", "Máu", "الصحة", "स्वास्थ्य", "生命", "生命"],
    "MissText": ["Raté", "Fallo", "Errou", "Meleset", "Trượt", "خطأ", "चूक", "未命中", "未命中"],
    "BossWaveText": ["Vague du boss", "Oleada jefe", "Onda do chefe", "Gelombang Bos", "Đợt trùm", "موجة الزعيم", "बॉस लहर", "首领波次", "首領波次"],
}


def humanize(name):
    parts = name.split("_")
    words = re.sub(r"([a-z])([A-Z])", r"\1 \2", parts[-1] if len(parts) > 1 else name)
    return words.replace("Text", "").strip() or name


def english(name):
    if name in SPECIAL:
        return SPECIAL[name]
    m = re.fullmatch(r"Equip_Name_(\d)(\d\d)", name)
    if m:
        return PART_NAMES[int(m.group(1))][(int(m.group(2)) - 1) % 6]
    m = re.fullmatch(r"Equip_QualityDesc_(\d)(\d\d)", name)
    if m:
        stat = ["Attack", "Critical chance", "Attack speed", "Health", "Defense", "Evasion"][int(m.group(1)) - 1]
        return f"{stat} +{{0}}%"
    m = re.fullmatch(r"EquipSuit_Name_(\d+)", name)
    if m:
        return SUITS[(int(m.group(1)) - 1) % 5]
    m = re.fullmatch(r"EquipSuit_EffectDesc_(\d+)", name)
    if m:
        return SUIT_EFFECTS[(int(m.group(1)) - 1) % 5]
    m = re.fullmatch(r"EquipQuality_Name_(\d+)", name)
    if m:
        return QUALITIES[(int(m.group(1)) - 1) % 6]
    m = re.fullmatch(r"Chapter_Name_(\d+)", name)
    if m:
        return CHAPTERS[(int(m.group(1)) - 1) % 10]
    m = re.fullmatch(r"ShopCategory_Name_(\d+)", name)
    if m:
        return SHOP_CATEGORIES[(int(m.group(1)) - 1) % 7]
    m = re.fullmatch(r"ShopItem_Name_(\d)(\d+)", name)
    if m:
        kind = ["Gem Pack", "Coin Pouch", "Chest", "Hero Token Bundle", "Blueprint Bundle", "Key Bundle"][(int(m.group(1)) - 1) % 6]
        return f"{kind} {int(m.group(2))}"
    m = re.fullmatch(r"Chest_Name_(\d+)", name)
    if m:
        return {"9001": "Rare Chest", "9002": "Epic Chest"}.get(m.group(1), "Chest")
    if name == "Chest_Desc_9001":
        return "Opens for a random equipment item of rare quality or better."
    m = re.fullmatch(r"DailyShop_Name_(\d+)", name)
    if m:
        return ["Blueprint", "Coins", "Gems", "Hero Card", "Rare Key", "Epic Key", "Skip-Ad Ticket"][int(m.group(1)) % 7]
    m = re.fullmatch(r"Charactor_Name_(\d+)", name)
    if m:
        return HEROES[(int(m.group(1)) - 1) % 10]
    m = re.fullmatch(r"Charactor_Career_(\d+)", name)
    if m:
        return CAREERS[(int(m.group(1)) - 1) % 10]
    m = re.fullmatch(r"Charactor_CareerDesc_(\d+)", name)
    if m:
        return f"A {CAREERS[(int(m.group(1)) - 1) % 10].lower()} who fights from the front line."
    m = re.fullmatch(r"Skill_Name_(\d+?)(\d\d)", name)
    if m:
        return f"{HEROES[(int(m.group(1)) - 1) % 10]} Skill {int(m.group(2))}"
    m = re.fullmatch(r"Skill_Desc_(\d+?)(\d\d)", name)
    if m:
        return "Increases {0} by {1}%."
    m = re.fullmatch(r"Card_Name_(\d)(\d+)", name)
    if m:
        return f"{CARD_KINDS.get(int(m.group(1)), 'Card')} Card {int(m.group(2))}"
    m = re.fullmatch(r"Card_Desc_(\d)(\d+)", name)
    if m:
        return "+{0}% " + CARD_KINDS.get(int(m.group(1)), "power").lower()
    if name in PARTS.values():
        return name
    m = re.fullmatch(r"(Shoes|Weapon|Ring|Armor|Helmet|Gloves)Blueprint", name)
    if m:
        return f"{m.group(1)} Blueprint"
    return humanize(name)


catalogue = {lang: {} for lang in LANGS}
for name, value in WORDS:
    catalogue["English"][str(value)] = english(name)
    if name in TRANSLATED:
        for lang, text in zip(LANGS[1:], TRANSLATED[name]):
            catalogue[lang][str(value)] = text
for lang in LANGS:
    write_json(f"Localization/Texts/{lang}.json", catalogue[lang], indent=0)

# ---- framework dictionaries -----------------------------------------------------------------------------
DIC = {"Game.Name": ["Varnel", "Varnel", "Varnel", "Varnel", "Varnel", "Varnel", "فارنيل", "वार्नेल", "瓦内尔", "瓦內爾"],
       "Loading.Tip": ["Loading...", "Chargement...", "Cargando...", "Carregando...", "Memuat...", "Đang tải...",
                       "جارٍ التحميل...", "लोड हो रहा है...", "加载中...", "載入中..."]}
for i, lang in enumerate(LANGS):
    write_json(f"Localization/{lang}/Dictionaries/Default.json",
               [{"language": lang, "dic": {k: v[i] for k, v in DIC.items()}}])
write_json("BuiltinData/DefaultDictionary.json",
           [{"language": lang, "dic": {"Builtin.Loading": DIC["Loading.Tip"][i]}} for i, lang in enumerate(LANGS)])
write_json("BuiltinData/BuildInfo.json", {
    "GameVersion": "1.0.0", "InternalGameVersion": 1,
    "CheckVersionUrl": "https://varnel.invalid/version/{0}/version.json",
    "WindowsAppUrl": "", "MacOSAppUrl": "", "IOSAppUrl": "", "AndroidAppUrl": ""})

# ---- fonts ----------------------------------------------------------------------------------------------
FONTS = {  # font asset name -> (TTF file, fallbacks)
    "MontserratAlternates-Black-11": ("DejaVuSans-Bold.ttf", ["wqy-microhei.ttc", "Lohit-Devanagari.ttf"]),
    "Hindi": ("Lohit-Devanagari.ttf", ["DejaVuSans-Bold.ttf"]),
    "Arabic": ("DejaVuSans-Bold.ttf", ["wqy-microhei.ttc"]),
    "French": ("DejaVuSans-Bold.ttf", ["wqy-microhei.ttc"]),
    "CangErYuMoW04-CN-Min": ("wqy-microhei.ttc", ["DejaVuSans-Bold.ttf"]),
    "ChineseTraditional": ("wqy-microhei.ttc", ["DejaVuSans-Bold.ttf"]),
    "Vietnamese": ("DejaVuSans-Bold.ttf", ["wqy-microhei.ttc"]),
}
MATERIALS = [(" brown 4", "#fff3d6", "#5a3414", 3), (" dark2", "#ffffff", "#1e1e28", 3),
             (" Atlas Material", "#ffffff", "#000000", 0), (" brown 2", "#ffe9b8", "#6e3d12", 2),
             (" purple", "#ffffff", "#4b1f6e", 3), (" green", "#ffffff", "#1f5e2a", 3),
             (" blue", "#ffffff", "#1b3f78", 3), (" brown 5", "#fff0cc", "#4a2a10", 4),
             (" brown 3", "#ffe4a8", "#7a4716", 2), (" dark", "#ffffff", "#141414", 2),
             (" green 1", "#e8ffe0", "#2d6b1f", 2)]
fonts_dir = os.path.join(GM, "Res", "Fonts")
if os.path.isdir(fonts_dir):
    shutil.rmtree(fonts_dir)
for font, (ttf, fallbacks) in FONTS.items():
    write_json(f"Res/Fonts/{font}.asset", {
        "name": font, "file": ttf, "fallbacks": fallbacks,
        "materials": [{"name": font + s, "color": c, "outline": w, "outlineColor": o} for s, c, o, w in MATERIALS]})
    for s, _, _, _ in MATERIALS:
        write_json(f"Res/Fonts/{font}{s}.mat", {"name": font + s, "font": font}, indent=None)

# ---- sprite atlases -------------------------------------------------------------------------------------
PALETTE = ["#e74c3c", "#e67e22", "#f1c40f", "#2ecc71", "#1abc9c", "#3498db", "#9b59b6", "#34495e", "#95a5a6"]
ATLASES = {
    "BattleBg": ["bg_sky", "bg_ground", "bg_cloud"],
    "BattleForm": ["wave_bar_bg", "wave_bar_fill", "hp_bar_bg", "hp_bar_fill", "btn_pause", "btn_speed", "ball_icon"],
    "CardSkillIcon": [f"card_{i}" for i in range(1001, 1011)],
    "Community": ["btn_community"],
    "DungeonForm": ["dungeon_bg"],
    "Episode": [f"episode_{i}" for i in range(1, 11)],
    "Icons": ["coin", "gem", "ball", "exp", "hero_token", "rare_key", "epic_key", "skip_ad", "blueprint", "energy"],
    "Loading": ["loading_bg", "loading_bar_bg", "loading_bar_fill", "logo"],
    "MainForm": ["tab_bg", "tab_selected", "tab_shop", "tab_gear", "tab_battle", "tab_heroes", "tab_upgrade",
                 "red_point", "top_bar", "btn_setting"],
    "Shop": ["shop_cell_bg", "shop_btn_buy", "shop_btn_ad", "shop_btn_free", "chest_rare", "chest_epic"],
    "Texture": ["panel", "panel_dark", "popup_bg", "btn_green", "btn_blue", "btn_red", "btn_gray", "title_bg",
                "white", "mask"],
    "UnitAtk": ["arrow", "bullet", "axe", "fireball", "rock"],
    "UnitIcon": [f"hero_{i}" for i in range(1, 6)] + [f"monster_{i}" for i in range(1, 11)],
    "UnitSkill": [f"skill_{h}0{s}" for h in range(1, 6) for s in range(1, 7)],
    "UpgradeIcon": ["upgrade_atk", "upgrade_hp", "upgrade_def", "upgrade_lock"],
    "Hero": [f"hero_card_{i}" for i in range(1, 6)],
    "Equip": [f"equip_{p}{i:02d}" for p in range(1, 7) for i in range(1, 7)] + [f"quality_{q}" for q in range(1, 7)],
    "AttackDot": ["dot"],
    "BallLevel": ["ball", "fence", "peg", "cup", "dropper"],
}
for atlas, names in ATLASES.items():
    sprites = []
    for i, n in enumerate(names):
        shape = "circle" if any(k in n for k in ("ball", "coin", "gem", "dot", "red_point", "peg")) else "roundrect"
        sprites.append({"name": n, "size": [128, 128], "color": PALETTE[i % len(PALETTE)], "shape": shape,
                        "radius": 18})
    write_json(f"Res/Atlas/{atlas}.spriteatlas", {"name": atlas, "sprites": sprites})
write_json("Res/Materials/UI/UIGray.mat", {"name": "UIGray", "effect": "grayscale"})

# ---- battle backgrounds ---------------------------------------------------------------------------------
for i in [n for n in range(1, 15) if n not in (5, 7, 12)]:
    write_json(f"Res/Prefab/BattleBg/Bg_{i:03d}.prefab", {
        "name": f"Bg_{i:03d}",
        "components": [{"type": "SpriteRenderer", "sprite": "Assets/GameMain/Res/Atlas/BattleBg.spriteatlas#bg_sky",
                        "color": PALETTE[i % len(PALETTE)], "sortingOrder": -100}],
        "children": [{"name": "Ground", "components": [
            {"type": "Transform", "localPosition": [0, -4, 0]},
            {"type": "SpriteRenderer", "sprite": "Assets/GameMain/Res/Atlas/BattleBg.spriteatlas#bg_ground",
             "sortingOrder": -99}]}]})

# ---- sounds ---------------------------------------------------------------------------------------------
def tone(path, seconds, freq):
    rate = 22050
    frames = bytearray()
    for n in range(int(rate * seconds)):
        t = n / rate
        env = min(1.0, t * 40) * max(0.0, 1 - t / seconds)
        frames += struct.pack("<h", int(9000 * env * math.sin(2 * math.pi * freq * t)))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(bytes(frames))


assets_path = open(os.path.join(GM, "DataTables", "AssetsPath.txt"), encoding="utf-8").read().splitlines()
sound_paths = sorted({cols[3] for cols in (l.split("\t") for l in assets_path if not l.startswith("#"))
                      if len(cols) > 3 and cols[3].endswith((".wav", ".mp3"))})
have_lame = shutil.which("lame") and shutil.which("sox")
for k, rel in enumerate(sound_paths):
    path = os.path.join(ROOT, rel)
    if rel.endswith(".wav"):
        tone(path, 0.18, 330 + 37 * (k % 17))
    elif have_lame:
        tmp = path + ".tmp.wav"
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # A short looping tune: a few notes of a chord.
        subprocess.run(["sox", "-n", "-r", "22050", "-c", "1", tmp, "synth", "1.2", "pluck", "C4", "pluck", "E4",
                        ":", "synth", "1.2", "pluck", "G4", "fade", "0", "2.4", "0.3", "repeat", "3"],
                       check=True, stderr=subprocess.DEVNULL)
        subprocess.run(["lame", "--quiet", "-b", "48", tmp, path], check=True)
        os.remove(tmp)
print(f"texts: {len(WORDS)} ids, sounds: {len(sound_paths)}")

# ---- the two start-up windows ---------------------------------------------------------------------------
FONT = "Assets/GameMain/Res/Fonts/MontserratAlternates-Black-11.asset"
TEX = "Assets/GameMain/Res/Atlas/Texture.spriteatlas#"
LOAD = "Assets/GameMain/Res/Atlas/Loading.spriteatlas#"


def rect(**kw):
    c = {"type": "RectTransform"}
    c.update(kw)
    return c


def text(value, size, material=" dark", color=None, align="Center", **kw):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "font": FONT,
         "fontMaterial": "MontserratAlternates-Black-11" + material, "raycastTarget": False}
    if color:
        c["color"] = color
    c.update(kw)
    return c


def node(name, components, children=None, active=True):
    n = {"name": name, "rect": True, "components": components}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def button(name, sprite, pos, size, label_name, label):
    return node(name, [rect(anchoredPosition=pos, sizeDelta=size), {"type": "Image", "sprite": TEX + sprite},
                       {"type": "Button"}],
                [node(label_name, [rect(stretch=True), text(label, 40)])])


update_form = node("UIUpdateResourceForm", [
    rect(), {"type": "Canvas", "sortingOrder": 5000},
    {"type": "CanvasScaler", "referenceResolution": [750, 1560], "matchWidthOrHeight": 1.0},
    {"type": "GraphicRaycaster"},
    {"type": "Varnel.UIUpdateResourceForm", "m_ProgressSlider": "ProgressSlider"}], [
    node("LoadingBg", [rect(stretch=True), {"type": "Image", "sprite": LOAD + "loading_bg", "color": "#20304a"}]),
    node("Logo", [rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], anchoredPosition=[0, 260], sizeDelta=[640, 160]),
                  text("VARNEL", 110, " brown 4", "#ffd66b")]),
    node("ProgressSlider", [
        rect(anchorMin=[0.5, 0], anchorMax=[0.5, 0], anchoredPosition=[0, 220], sizeDelta=[560, 44]),
        {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 0, "interactable": False,
         "fillRect": "ProgressSlider/FillArea/Fill"}], [
        node("Background", [rect(stretch=True), {"type": "Image", "sprite": LOAD + "loading_bar_bg", "color": "#0c1424"}]),
        node("FillArea", [rect(stretch=True)], [
            node("Fill", [rect(anchorMin=[0, 0], anchorMax=[0, 1], sizeDelta=[0, 0]),
                          {"type": "Image", "sprite": LOAD + "loading_bar_fill", "color": "#f1c40f",
                           "raycastTarget": False}])])]),
    node("ErrorText", [rect(anchorMin=[0, 0], anchorMax=[1, 0], anchoredPosition=[0, 330], sizeDelta=[-80, 200]),
                       text("", 30, " dark", "#ff8a80", enableWordWrapping=True)], active=False),
])
write_json("UI/UIForms/UIUpdateResourceForm.prefab", update_form)

agreement_form = node("UIAgreementForm", [
    rect(), {"type": "Canvas", "sortingOrder": 6000},
    {"type": "CanvasScaler", "referenceResolution": [750, 1560], "matchWidthOrHeight": 0.5},
    {"type": "GraphicRaycaster"},
    {"type": "Varnel.UIAgreementForm", "title": "popup_bg/titleBg/title", "des": "popup_bg/des",
     "TermsServiceText": "popup_bg/TermsService/TermsServiceText",
     "PrivacyPolicyText": "popup_bg/PrivacyPolicy/PrivacyPolicyText", "AcceptText": "popup_bg/Accept/AcceptText",
     "acceptButton": "popup_bg/Accept", "cancelButton": "popup_bg/Cancel", "termsButton": "popup_bg/TermsService",
     "privacyButton": "popup_bg/PrivacyPolicy",
     "termsOfServiceUrl": "https://varnel.invalid/terms", "privacyPolicyUrl": "https://varnel.invalid/privacy"}], [
    node("Shade", [rect(stretch=True), {"type": "Image", "color": "#000000b0"}]),
    node("popup_bg", [rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=[660, 860]),
                      {"type": "Image", "sprite": TEX + "popup_bg", "color": "#f4ead5"}], [
        node("titleBg", [rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[0, -20], sizeDelta=[560, 110]),
                         {"type": "Image", "sprite": TEX + "title_bg", "color": "#c0392b"}], [
            node("title", [rect(stretch=True), text("Terms of Use", 52, " brown 4")])]),
        node("des", [rect(anchorMin=[0, 1], anchorMax=[1, 1], anchoredPosition=[0, -180], sizeDelta=[-90, 330]),
                     text("", 32, " Atlas Material", "#3b2a1a", "Left", enableWordWrapping=True, raycastTarget=True)]),
        button("TermsService", "btn_blue", [-150, -90], [260, 84], "TermsServiceText", "Terms of Service"),
        button("PrivacyPolicy", "btn_blue", [150, -90], [260, 84], "PrivacyPolicyText", "Privacy Policy"),
        button("Accept", "btn_green", [0, -230], [420, 110], "AcceptText", "Accept"),
        button("Cancel", "btn_gray", [0, -350], [260, 80], "CancelText", "Cancel"),
    ]),
])
write_json("UI/UIForms/UIAgreementForm.prefab", agreement_form)

# ---- unit skeletons -------------------------------------------------------------------------------------
SKELETONS = {"Unit/unit_woodie/Body/1_SkeletonData": "#3fa34d", "Unit/unit_cowboy/Body/2_SkeletonData": "#c8913a",
             "Unit/unit_barbarian/Body/3_SkeletonData": "#b5423a", "Unit/unit_rexx/Body/1_SkeletonData": "#5a7bd6",
             "Unit/unit_sunna/Body/5_SkeletonData": "#e8763a"}
for path, color in SKELETONS.items():
    write_json(f"Res/Spine/{path}.asset", {
        "name": path.split("/")[1], "color": color, "bounds": [-0.6, 0, 1.2, 1.8],
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.8},
                  {"name": "weapon", "parent": "body", "x": 0.45, "y": 0.2},
                  {"name": "head", "parent": "body", "y": 0.7}],
        "slots": [{"name": "body", "bone": "body"}, {"name": "weapon", "bone": "weapon"},
                  {"name": "bullet", "bone": "weapon"}, {"name": "head", "bone": "head"}],
        "skins": ["default"] + [f"0{n}" for n in range(1, 6)],
        "animations": [
            {"name": "idle", "duration": 1.0},
            {"name": "run", "duration": 0.6},
            {"name": "attack", "duration": 0.8, "events": [{"name": "attack", "time": 0.4}]},
            {"name": "skill", "duration": 1.2, "events": [{"name": "attack", "time": 0.6}]},
            {"name": "hit", "duration": 0.3},
            {"name": "die", "duration": 1.0},
            {"name": "victory", "duration": 1.2}]}, indent=None)

# ---- scenes ---------------------------------------------------------------------------------------------
# The battle's own objects join these scenes with the battle controller; the objects the level procedure
# looks up by name are here from the start.
for scene in ("Game", "Shell"):
    write_json(f"Scenes/{scene}/{scene}.scene", {"name": scene, "objects": [
        {"name": "GameCamera", "tag": "MainCamera", "components": [
            {"type": "Transform", "localPosition": [0, 0, -10]},
            {"type": "Camera", "orthographicSize": 7.8, "backgroundColor": "#16202e"}]},
        {"name": "LevelManager", "components": [{"type": "Transform"}]},
    ]})
