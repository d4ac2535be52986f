/*
 * Checks the game's content folder against what the code expects and returns the problems as text
 * lines that start with path, line and column. CheckContent loads the .txt tables into a Checker,
 * whose Run applies the rule lists (joins, counts, names, sprites, prefab objects) and then the
 * checks that combine columns or tables. After that it compares the text catalogues, the config
 * chances, the dictionaries and the labels of templates and atlases. The parts share one error
 * vector and go on after a failure, so one run can report many problems. The tables must be loaded
 * before Run, because a rule on an absent table visits no rows.
 */
#include "tools/tablec/ContentCheck.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

#include "GameMain/Scripts/Data/Player/HeroBonus.h"
#include "GameMain/Scripts/DataTable/DataTableSchemas.h"
#include "GameMain/Scripts/Definition/EnumEntity.h"
#include "GameMain/Scripts/Definition/EnumItem.h"
#include "GameMain/Scripts/Definition/EnumSound.h"
#include "GameMain/Scripts/Definition/EnumUIForm.h"
#include "GameMain/Scripts/Definition/WordIDs.h"
#include "tools/tablec/TableSource.h"

namespace tablec {

namespace {

// Ids and names that the code refers to and the content must hold: the game's id lists (screens, sounds,
// entities, items) as the code declares them, and the scenes, card and skill keys, equipment attributes.
const std::set<int> kScenes = {1, 2, 3};
// Both ends are included: Range(1, 3) is {1, 2, 3}, and a last below first gives an empty set. Ids
// in `without` are left out.
std::set<int> Range(int first, int last, std::set<int> without = {}) {
    std::set<int> s;
    for (int i = first; i <= last; ++i)
        if (!without.count(i)) s.insert(i);
    return s;
}
// Takes the name list by reference to an array, so the compiler deduces its length N and no count
// is passed. Two names with the same number collapse into one id.
template <class E, std::size_t N>
std::set<int> Values(const Varnel::IdName<E> (&names)[N]) {
    std::set<int> s;
    for (const auto& entry : names) s.insert(static_cast<int>(entry.id));
    return s;
}
// Read from the lists the game code declares, so a screen, sound or item added there is demanded
// of the tables with no edit here. These sets must stay above kRequireRules, which copies them:
// globals of one source file are constructed in the order they are written.
const std::set<int> kScreens = Values(Varnel::kEnumUIFormNames);
const std::set<int> kSoundIds = Values(Varnel::kEnumSoundNames);
const std::set<int> kItems = Values(Varnel::kEnumItemNames);
// FrameworkRules demands these names in table SoundGroup; further groups in the table are
// accepted.
const std::set<std::string> kSoundGroups = {"Music", "SFX", "SFX/UI"};
// Compared letter for letter with Card.Name, so spelling and case count: SummonBarrel passes and
// SUMMONBARREL does not. A card with a new key is reported until the key is listed here. The
// reverse is not checked: a key without a card gives no message.
const std::set<std::string> kCardKeys = {"ATTACK_15",
                                         "ATTACK_30",
                                         "ATTACK_25",
                                         "ATTACK_50",
                                         "ATTACK_100_1",
                                         "ATTACK_100_2",
                                         "CRITCHANCE_10",
                                         "CRITCHANCE_20",
                                         "CRITCHANCE_50",
                                         "CRITDAMAGE_100",
                                         "CRITDAMAGE_150",
                                         "LIFESTEAL_10_1",
                                         "LIFESTEAL_10_2",
                                         "LIFESTEAL_20",
                                         "LIFESTEAL_5",
                                         "DEFENSE_1",
                                         "DEFENSE_3",
                                         "DEFENSE_2",
                                         "DEFENSE_6",
                                         "DAMAGEREDUCTION",
                                         "HEAL_30",
                                         "HEAL_70",
                                         "HEAL_100",
                                         "MAXHEALTH_25",
                                         "MAXHEALTH_50",
                                         "MAXHEALTH_100",
                                         "BALLSONHIT",
                                         "BONUSMULTIPLER",
                                         "MOREBALLS",
                                         "STARTINGBALLS",
                                         "UPGRAGEMULTIPLER",
                                         "EVASION",
                                         "BOOSTATKNEXTROUND",
                                         "RICOCHET",
                                         "MULTIATTAGKCHANCE",
                                         "RAGE",
                                         "FURY",
                                         "BONUSPROJECTILE_1",
                                         "BONUSPROJECTILE_2",
                                         "BONUSPROJECTILE_3",
                                         "MOVESPEED",
                                         "OVERDRIVE",
                                         "HEADSHOT",
                                         "MAGAZINESIZE",
                                         "RELOAD_1",
                                         "RELOAD_2",
                                         "RAGELIFESTAEL",
                                         "RAGEATTACK",
                                         "EXTRALIFE",
                                         "RAGEPOWER_100",
                                         "RAGEPOWER_300",
                                         "RAGINGAXE",
                                         "EXTRABEAR",
                                         "BEARBLEED_100",
                                         "BEARBLEED_200",
                                         "BEARHEALTH",
                                         "BURNDAMAGE_75",
                                         "BURNDAMAGE_150",
                                         "SPLASHRADIUS",
                                         "SPINATTACK",
                                         "SWORDSIZE",
                                         "SHADOWSPAWNTURNS_2",
                                         "SHADOWSPAWNTURNS_3",
                                         "FLAMEAMOUNT",
                                         "FLAMEBOOMERAGE",
                                         "BURNSTACKS",
                                         "BURNDAMAGE_100",
                                         "BURNDAMAGE_200",
                                         "WISPAMOUNT_1",
                                         "WISPAMOUNT_3",
                                         "EXTRATARGET",
                                         "ATTACKBONUSPERWISP",
                                         "SKELETONDAMAGE",
                                         "SKELETONHEALTH",
                                         "SUMMONSKELETONWARRIORS",
                                         "MERGEINTOBIGSKELETON",
                                         "SKELETONREVIVE",
                                         "UPGRADESKELETONGRADE",
                                         "ATTACK_200",
                                         "SummonBarrel",
                                         "LIFESTEAL",
                                         "BEAREXTRALIFE",
                                         "UltimateRICOCHET",
                                         "LIFEDRAIN",
                                         "CLONESCANATTACK",
                                         "MULTIATTACKCHANCE",
                                         "ATTACKINGWISP",
                                         "SKELETONLIFESTEAL"};
// The same exact comparison for Skill.Name, mixed case included: Spell_Mastery and SKELETON_Attack
// have to be written this way in the table.
const std::set<std::string> kSkillKeys = {"ARCHER_FIRST",
                                          "SPLIT_SHOT",
                                          "CRITICAL_DAMAGE",
                                          "CRITICAL_SENSE",
                                          "POWER_SHOT",
                                          "RAIN_OF_ARROWS",
                                          "ARMOR_PIERCE",
                                          "DIAGONAL_SHOT",
                                          "DOUBLE_SHOT",
                                          "BULLET_STORM",
                                          "DYNAMITE",
                                          "RIFLE_SHOT",
                                          "ADDITIONAL_ATTACK",
                                          "RETURN_DAMAGE",
                                          "MELEE_MAULER",
                                          "DANCE_OF_AXE",
                                          "RAGE_DECREASED_COOLDOWN",
                                          "TOUGH",
                                          "EXTRA_BEAR",
                                          "ATTACK_BOOST",
                                          "BLOCK",
                                          "REXX_BEAR_CRITICAL_DCACNE",
                                          "CALL_OF_BEAST",
                                          "REXX_WILD_ROAR",
                                          "MULTICAST",
                                          "Spell_Mastery",
                                          "VOLATILE_FIRE_SHIELD",
                                          "FIRE_BLADE",
                                          "FIRE_SHIED",
                                          "FIRE_WAVE",
                                          "MULTIPLERS_BOOST",
                                          "VAMPIRE_REGENERATION",
                                          "MASSIVE_STUN",
                                          "HUNGER",
                                          "STEAL_LIFE",
                                          "SPINNING_SWORD",
                                          "SURVIVAL_INSTINCT",
                                          "SPLIT_SHOT_2",
                                          "BALLS_BAG",
                                          "BACKSTAB",
                                          "CRITICAL_MASTERY",
                                          "FAN_OF_KNIFE",
                                          "SOUL_BASH",
                                          "CROWD_CRUSHER",
                                          "FIND_ENEMY_WEAKNESS",
                                          "FIRE_BORN",
                                          "HELLFIRE",
                                          "PILLAR_OF_FIRE",
                                          "EXTRA_BALLS",
                                          "HEALING_TIDE",
                                          "WISP_HEAL",
                                          "DODGE",
                                          "MISTY_STEP",
                                          "SPIRIT_BOMB",
                                          "EXTRA_TARGET",
                                          "SKELETON_HEALTH",
                                          "SKELETON_Attack",
                                          "CURSE",
                                          "RAIN_OF_DESTRUCTION",
                                          "SOUL_DRAIN"};
const std::set<std::string> kCardTypes = {"Common", "Ball", "Advance", "Unique", "Ultimate"};
// Used in both directions: an Equip row must name one of these parts, and EquipmentRules demands
// at least one Equip row for each part.
const std::set<std::string> kParts = {"Weapon", "Ring", "Gloves", "Helmet", "Armor", "Shoes"};
const std::set<std::string> kUpgradeAttributes = {"ATK", "HP", "DEF"};
// Reward prefixes of the item table; the daily shop's module table lacks the six equipment kinds.
const std::set<std::string> kRewardPrefixes = {"7_1_", "1_1_", "1_2_", "1_3_", "1_4_", "1_5_", "1_6_", "1_7_",
                                               "1_8_", "1_9_", "2_0_", "2_1_", "2_2_", "2_3_", "2_4_", "2_5_",
                                               "2_6_", "3_0_", "3_1_", "3_2_", "3_3_", "3_4_", "3_5_", "3_6_",
                                               "4_0_", "5_0_", "6_1_", "6_2_", "6_3_"};
// Must stay above kRewardRules, which copies it for the equipment column. ShopRules also uses it
// the other way round, to keep these kinds out of the daily shop and the item cells.
const std::set<std::string> kEquipPrefixes = {"3_1_", "3_2_", "3_3_", "3_4_", "3_5_", "3_6_"};
// The kinds whose grant puts nothing into the profile: a shop selling them would show what it never pays.
const std::set<std::string> kPaysNothing = {"1_6_", "2_0_", "3_0_", "6_1_"};
// Ties an equipment part to its reward kind, so ShopRules can tell whether the cell of a design
// agrees with its Part: a Ring has to show 3_6_1, while 3_2_1 belongs to a Weapon.
const std::map<std::string, std::string> kEquipPrefixOfPart = {{"Gloves", "3_1_"}, {"Weapon", "3_2_"},
                                                               {"Armor", "3_3_"},  {"Helmet", "3_4_"},
                                                               {"Shoes", "3_5_"},  {"Ring", "3_6_"}};
// The daily offers that grant random blueprints, drawn at the claim.
const std::set<int> kRandomBlueprintOffers = {8006, 8007};
const std::set<int> kBackgrounds = {1, 2, 3, 4, 6, 8, 9, 10, 11, 13, 14};

// Returns one piece more than there are separators, empty pieces included: "1||2" gives "1", ""
// and "2", and an empty text gives one empty piece. Callers rely on this: parts[0] exists for
// whatever they split, and an empty cell is judged like a malformed one unless they test for it
// first. The pieces are views into `s` and are valid while its text lives.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find(sep, start);
        // Without a further separator the count is npos, which takes the rest of the text as the
        // last piece.
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Accepts a text that is a decimal int from its first to its last character. "-1" passes; "",
// "+5", " 5", "12a" and numbers beyond the range of int give no value, so callers need one test
// for malformed and overflowing input.
std::optional<int> Int(std::string_view s) {
    int v = 0;
    if (s.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // pointer has to be compared to refuse "12a".
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

// Holds the loaded tables and the helpers that the rules are built from. The helpers report
// through Fail or FailTable and carry on; the parsing ones return an empty optional once they have
// reported a cell, which tells the caller to skip its own checks on it.
class Checker {
public:
    // The vector is kept by reference, so it has to outlive the checker; CheckContent declares it
    // first and hands the same one to the table loader.
    explicit Checker(std::vector<std::string>& errors) : m_errors(errors) {}

    // Keyed by table name, which is the file name without .txt. Cells keep pointers to these
    // entries; a std::map leaves its entries in place when others are added, so such pointers stay
    // good.
    std::map<std::string, TableSource> tables;
    std::string tablesDir;  // the DataTables folder; the asset tree is its parent

    // One cell of one row, with its location for messages.
    struct Cell {
        // Points into `tables` and owns nothing. `row` indexes values, rows and lines of the table
        // alike, while `column` is the place in the schema, which Fail translates into the place
        // in the text file.
        const TableSource* table;
        std::size_t row;
        int column;
        const plat::DataTableCellValue& value() const { return table->values[row][column]; }
        // The As functions need a column of the matching type; std::get throws
        // std::bad_variant_access for another one. Upgrade.Cost holds 64-bit numbers and is
        // therefore read through value() in ProgressRules.
        int AsInt() const { return std::get<std::int32_t>(value()); }
        const std::string& AsString() const { return std::get<std::string>(value()); }
        const std::vector<int>& AsArray() const { return std::get<std::vector<int>>(value()); }
    };

    // Reports a problem at the place where the cell stands in the source text, so an editor can
    // jump to it. The schema column is first mapped to its text position and then raised by 1 for
    // printing.
    void Fail(const Cell& c, const std::string& message) {
        int textColumn = c.table->schema->TextPositions()[c.column] + 1;
        m_errors.push_back(fmt::format("{}:{}:{}: {} '{}': {}", c.table->path, c.table->lines[c.row],
                                       textColumn, c.table->schema->tableName,
                                       c.table->schema->columns[c.column].name, message));
    }
    // For problems that belong to no single cell, such as a missing row; the position is given as
    // 1:1. A table that was not loaded has no path, so its name with .txt stands in.
    void FailTable(const std::string& table, const std::string& message) {
        auto it = tables.find(table);
        std::string path = it != tables.end() ? it->second.path : table + ".txt";
        m_errors.push_back(fmt::format("{}:1:1: {}", path, message));
    }

    // Null when the table was not loaded. ForEach and Ids treat that as a table without rows,
    // which keeps one absent file from stopping the run.
    const TableSource* Table(const std::string& name) {
        auto it = tables.find(name);
        return it == tables.end() ? nullptr : &it->second;
    }
    // An absent table gives an empty set, so a join against it reports each id that points there,
    // in addition to the message that the source is missing.
    std::set<int> Ids(const std::string& name) {
        std::set<int> ids;
        if (auto* t = Table(name))
            for (const auto& row : t->rows) ids.insert(row->Id());
        return ids;
    }
    // Collects the distinct texts of one column; it goes through ForEach, so an unknown column
    // name is reported there and the set stays empty.
    std::set<std::string> Strings(const std::string& name, const std::string& column) {
        std::set<std::string> out;
        ForEach(name, column, [&](const Cell& c) { out.insert(c.AsString()); });
        return out;
    }
    int IdOf(const Cell& c) const { return c.table->rows[c.row]->Id(); }

    // Calls `f` for the cell of one column in each row, from the first row to the last; the check
    // of rising upgrade costs depends on that order. An absent table is passed over in silence
    // because Run reports it once at its start.
    void ForEach(const std::string& name, const std::string& column,
                 const std::function<void(const Cell&)>& f) {
        const TableSource* t = Table(name);
        if (!t) return;
        int index = t->schema->ColumnIndex(column);
        // A misspelled column in a rule gives one message for the table instead of one per row,
        // and the rule checks nothing.
        if (index < 0) {
            FailTable(name, "checker asks for unknown column " + column);
            return;
        }
        for (std::size_t r = 0; r < t->rows.size(); ++r) f(Cell{t, r, index});
    }
    // The neighbour of a cell in the same row. The column must exist in the schema: unlike in
    // ForEach, the index is used without a test.
    Cell Other(const Cell& c, const std::string& column) const {
        return Cell{c.table, c.row, c.table->schema->ColumnIndex(column)};
    }

    // Checks that an id column points at existing rows. With zeroIsNone an id of 0 or less means
    // no reference: a Monster whose BallisticEntityId is 0 passes, while an EntityId of 0 passes
    // just when table Entity has a row 0.
    void Joins(const std::string& name, const std::string& column, const std::set<int>& targets,
               const std::string& what, bool zeroIsNone = false) {
        ForEach(name, column, [&](const Cell& c) {
            int id = c.AsInt();
            if (zeroIsNone && id <= 0) return;
            if (!targets.count(id)) Fail(c, fmt::format("{} {} does not exist", what, id));
        });
    }
    // The opposite of Joins: here the code names the ids and the table has to have them. One
    // message is written per missing id, and rows beyond the demanded ones are accepted.
    void Requires(const std::string& name, const std::set<int>& ids, const std::string& what) {
        std::set<int> have = Ids(name);
        for (int id : ids)
            if (!have.count(id)) FailTable(name, fmt::format("no row for {} {}", what, id));
    }

    // The sprite names of Res/Atlas/<atlas>.spriteatlas; empty when it cannot be read.
    std::set<std::string> AtlasSprites(const std::string& atlas) {
        // tablesDir has no trailing slash, so parent_path is the asset folder that holds both
        // DataTables and Res.
        auto path =
            std::filesystem::path(tablesDir).parent_path() / "Res" / "Atlas" / (atlas + ".spriteatlas");
        std::set<std::string> names;
        std::ifstream in(path);
        // With exceptions switched off, an absent or broken file gives a discarded value that is
        // no object, so the function ends with an empty set. The callers then report each sprite
        // they look for, which is how an unreadable atlas shows up.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_object() && doc.contains("sprites") && doc["sprites"].is_array())
            for (const auto& sprite : doc["sprites"])
                if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
                    names.insert(sprite["name"].get<std::string>());
        return names;
    }
    // An atlas rule has no cell to point at, so its messages are filed under the path of table
    // Attribute, with the atlas named in the text.
    void NeedSprites(const std::string& atlas, const std::vector<std::string>& sprites) {
        std::set<std::string> have = AtlasSprites(atlas);
        for (const auto& sprite : sprites)
            if (!have.count(sprite))
                FailTable("Attribute", fmt::format("atlas {} has no sprite {}", atlas, sprite));
    }
    // Every object name (and "a/b/c" path below some object) in UI/UIForms/<form>.prefab.
    void NeedObjects(const std::string& form, const std::vector<std::string>& names) {
        // Templates are plain JSON trees: an object has a name and its children in an array. The
        // loop below collects the names of the tree once, and the wanted names are then looked up
        // in that set.
        auto path = std::filesystem::path(tablesDir).parent_path() / "UI" / "UIForms" / (form + ".prefab");
        std::ifstream in(path);
        auto doc = nlohmann::json::parse(in, nullptr, false);
        std::set<std::string> paths;  // every path of one or more names down the tree
        // `above` is passed by value, so each branch extends its own copy of the ancestors and
        // siblings do not see each other's names. The lambda sits in a std::function because it
        // calls itself.
        std::function<void(const nlohmann::json&, std::vector<std::string>)> walk =
            [&](const nlohmann::json& node, std::vector<std::string> above) {
                if (!node.is_object()) return;
                // An object without a name still takes its level in the path, as an empty name.
                above.push_back(node.value("name", std::string{}));
                std::string tail;
                // Adds the object's path from each ancestor down to it, built from the object
                // upwards. For lockShow below up below root this stores "lockShow", "up/lockShow"
                // and "root/up/lockShow", so a rule may name as much of the path as it needs. No
                // level may be skipped: "root/lockShow" is not stored here.
                for (auto it = above.rbegin(); it != above.rend(); ++it) {
                    tail = tail.empty() ? *it : *it + "/" + tail;
                    paths.insert(tail);
                }
                if (node.contains("children") && node["children"].is_array())
                    for (const auto& child : node["children"]) walk(child, above);
            };
        // A template that cannot be read is no object, so no path is stored and each wanted name
        // is reported below.
        walk(doc, {});
        for (const auto& name : names)
            if (!paths.count(name))
                m_errors.push_back(fmt::format("{}:1:1: no object {}", path.string(), name));
    }

    // "a|b|c" of integers, every piece present.
    std::optional<std::vector<int>> IntList(const Cell& c, bool allowEmpty = false) {
        // Reads "3|5|8" as 3, 5, 8, keeping order and duplicates. The first bad piece reports the
        // whole cell and ends the reading, so one cell gives at most one message. An empty cell is
        // an error unless allowEmpty is given, because Split makes one empty piece of it.
        const std::string& s = c.AsString();
        if (s.empty() && allowEmpty) return std::vector<int>{};
        std::vector<int> out;
        for (auto piece : Split(s, '|')) {
            auto v = Int(piece);
            if (!v) {
                Fail(c, fmt::format("'{}' is not a '|' list of integers", s));
                return std::nullopt;
            }
            out.push_back(*v);
        }
        return out;
    }
    // "a_b|c_d" pairs of integers.
    std::optional<std::vector<std::pair<int, int>>> PairList(const Cell& c) {
        // Reads "3_50|4_50" as (3, 50) and (4, 50). A piece needs exactly two integers: "3", "3_"
        // and "3_50_1" refuse the whole cell with one message. An empty cell is refused too, so a
        // caller that allows it tests first, as the Monster.BUFF check does.
        const std::string& s = c.AsString();
        std::vector<std::pair<int, int>> out;
        for (auto piece : Split(s, '|')) {
            auto parts = Split(piece, '_');
            std::optional<int> a, b;
            if (parts.size() == 2) a = Int(parts[0]), b = Int(parts[1]);
            if (!a || !b) {
                Fail(c, fmt::format("'{}' is not a '|' list of '_' integer pairs", s));
                return std::nullopt;
            }
            out.emplace_back(*a, *b);
        }
        return out;
    }
    // Checks the form of a reward cell and that its kinds are allowed. "1_2_500|1_4_3" splits into
    // kind 1_2_ with count 500 and kind 1_4_ with count 3. The two numbers of a kind are one
    // character each, so a kind is four characters long and other checks can cut it off with
    // substr(0, 4).
    void RewardString(const Cell& c, const std::set<std::string>& prefixes = kRewardPrefixes) {
        static const std::regex part("^(\\w_\\w_)(\\w+)$");
        const std::string& s = c.AsString();
        for (auto piece : Split(s, '|')) {
            // Copied into a named string because the match results point into the text they were
            // made from.
            std::string p(piece);
            std::smatch m;
            // The order of the tests matters: m[1] and m[2] hold text after a successful match
            // alone. The pattern lets letters through in the count, and Int then refuses them, as
            // in "1_2_abc".
            if (!std::regex_match(p, m, part) || !prefixes.count(m[1].str()) || !Int(m[2].str())) {
                Fail(c, fmt::format("'{}' is not a reward string (kind prefix and count, e.g. 1_2_500)", p));
                return;
            }
        }
    }
    // An empty cell means no sound and passes.
    void SoundName(const Cell& c, const std::set<std::string>& names) {
        const std::string& s = c.AsString();
        if (!s.empty() && !names.count(s))
            Fail(c, fmt::format("sound '{}' is not a sound of table Sound", s));
    }
    // "id:a_b" with an integer id from `ids`.
    void AttributeStep(const Cell& c, std::string_view step, const std::set<int>& ids) {
        // In "12:5_10" the id is 12 and the amounts are 5 and 10. Without a colon substr takes the
        // whole step as the id, and the test below refuses the step for the missing colon even if
        // that number is a known id.
        auto colon = step.find(':');
        auto id = Int(step.substr(0, colon));
        if (colon == std::string_view::npos || !id || !ids.count(*id)) {
            Fail(c, fmt::format("'{}' is not an attribute id of EquipQualityAttr, ':' and amounts", step));
            return;
        }
        // Each bad amount is reported separately. "12:" has one empty amount and is therefore
        // refused as well.
        for (auto amount : Split(step.substr(colon + 1), '_'))
            if (!Int(amount)) Fail(c, fmt::format("amount '{}' of '{}' is not an integer", amount, step));
    }

    // Needs `tables` and `tablesDir` to be filled in; it reads them and adds messages, and changes
    // neither.
    void Run();

private:
    // The checks that read several columns or tables at once, by subject.
    void FrameworkRules();
    void HeroRules();
    void ChapterRules();
    void ShopRules();
    void EquipmentRules();
    void ProgressRules();

    std::vector<std::string>& m_errors;
};

// The id joins: a cell of `column` in `table` names a row of `target` (0 or less names none when
// `zeroIsNone`).
struct JoinRule {
    const char* table;
    const char* column;
    const char* target;
    // The noun of the message: "asset" gives "asset 12 does not exist".
    const char* what;
    bool zeroIsNone = false;
};
// A new reference between tables needs one line here and no code. The target is searched by row
// id. The columns marked true are those where a hero or monster may go without a projectile
// entity.
const JoinRule kJoinRules[] = {
    {"Entity", "AssetId", "AssetsPath", "asset"},
    {"Item", "AssetId", "AssetsPath", "asset"},
    {"Scene", "AssetId", "AssetsPath", "asset"},
    {"Sound", "AssetId", "AssetsPath", "asset"},
    {"UIForm", "AssetId", "AssetsPath", "asset"},
    {"Entity", "EntityGroupId", "EntityGroup", "entity group"},
    {"Item", "ItemGroupId", "ItemGroup", "item group"},
    {"EntityGroup", "PoolParamId", "PoolParam", "pool parameter"},
    {"ItemGroup", "PoolParamId", "PoolParam", "pool parameter"},
    {"Sound", "SoundGroupId", "SoundGroup", "sound group"},
    {"Sound", "SoundPlayParamId", "SoundPlayParam", "sound play parameter"},
    {"UIForm", "UIGroupId", "UIGroup", "UI group"},
    {"Charactor", "EntityId", "Entity", "entity"},
    {"Charactor", "BallisticEntityId", "Entity", "entity", true},
    {"Monster", "EntityId", "Entity", "entity"},
    {"Monster", "BallisticEntityId", "Entity", "entity", true},
    {"Charactor", "UltimateCard", "Card", "card"},
    {"Equip", "SuitId", "EquipSuit", "suit"},
    {"DiverLevel", "AttributeType", "Attribute", "attribute"},
    {"ChapterChest", "ChapterId", "Chapter", "chapter"},
};

// A "|" list of ids of `column` in `table`: each names a row of `target`.
struct ListJoinRule {
    const char* table;
    const char* column;
    const char* target;
    const char* what;
};
// Cells are read with IntList, so an empty list is refused. An id may be repeated, for example a
// Wave cell that names the same monster twice.
const ListJoinRule kListJoinRules[] = {
    {"Charactor", "Card", "Card", "card"},     {"Charactor", "Talent", "Skill", "skill"},
    {"Charactor", "Skill", "Skill", "skill"},  {"Charactor", "PermaCard", "Card", "card"},
    {"Wave", "Monster", "Monster", "monster"},
};

// A list cell of ids: each names a row of one of `targets`.
struct ArrayJoinRule {
    const char* table;
    const char* column;
    // The tables share one column, so an id passes if one of them has it; the message cannot say
    // which table was meant.
    std::vector<const char*> targets;
    // A whole message with {} for the id, unlike the other join rules, which hold a noun.
    const char* what;
};
const ArrayJoinRule kArrayJoinRules[] = {
    {"ShopCategory",
     "ItemId",
     {"ShopItem", "Chest", "DailyShop"},
     "{} is no shop item, chest or daily-shop offer"},
    {"WorkshopGroup", "WorkshopIds", {"Workshop"}, "workshop attribute {} does not exist"},
};

// A "|" list of `column` and a "|" list of integers in `costs` hold as many pieces.
struct CountRule {
    const char* table;
    const char* column;
    const char* costs;
    const char* message;
};
// The entries of `column` are counted and not parsed, which lets AllHero hold texts such as ATK_n.
// Two entries need two costs, as in "100|200"; the mismatch is reported at the cost cell.
const CountRule kCountRules[] = {
    {"Charactor", "PermaCard", "PermaCardCost", "one cost per perma card"},
    {"Charactor", "AllHero", "AllHeroCost", "one cost per entry"},
    {"Charactor", "SelfAttri", "SelfAttriCost", "one cost per entry"},
};

// The ids a table must hold a row for.
struct RequireRule {
    const char* table;
    std::set<int> ids;
    const char* what;
};
// The id sets are copied in when this array is constructed, so the sets it uses have to be defined
// above it. Chapters 1 to 10 and qualities 1 to 6 are demanded by number.
const RequireRule kRequireRules[] = {
    {"Scene", kScenes, "scene"},
    {"UIForm", kScreens, "screen"},
    {"Sound", kSoundIds, "sound"},
    {"Entity", Values(Varnel::kEnumEntityNames), "entity"},
    {"Item", kItems, "item"},
    {"Chapter", Range(1, 10), "chapter"},
    {"EquipQuality", Range(1, 6), "quality"},
};

// A text cell is one of a fixed set of names; `message` may show the text ("{}").
struct NameRule {
    const char* table;
    const char* column;
    // A pointer to one of the sets above, which live as long as the program, so the long key lists
    // are not copied.
    const std::set<std::string>* names;
    const char* message;
};
// The messages are run through fmt with the cell's text as argument. A message without {} is
// printed as it stands, because fmt ignores arguments that a format does not use.
const NameRule kNameRules[] = {
    {"Card", "Name", &kCardKeys, "'{}' is no card key"},
    {"Card", "Type", &kCardTypes, "'{}' is no card type"},
    {"Skill", "Name", &kSkillKeys, "'{}' is no skill key"},
    {"Equip", "Part", &kParts, "'{}' is no equipment part"},
    {"Upgrade", "AttriType", &kUpgradeAttributes, "attribute is ATK, HP or DEF"},
};

// An integer cell is one of a fixed set of values.
struct ValueRule {
    const char* table;
    const char* column;
    std::set<int> values;
    const char* message;
};
// These messages are printed unformatted, so braces in them would appear as written.
const ValueRule kValueRules[] = {
    {"Monster", "Type", {1, 2, 3}, "monster types are 1, 2 and 3 (boss)"},
    {"ShopItem", "Type", {1, 3, 4}, "cell types are 1, 3 and 4"},
    {"WorkshopGroup", "WorkshopCategory", {1, 2, 3}, "categories are 1 (attack), 2 (defense) and 3 (income)"},
};

// A text cell that must not be empty.
struct FilledRule {
    const char* table;
    const char* column;
    const char* message;
};
const FilledRule kFilledRules[] = {
    {"Scene", "Procedure", "no procedure"},
    {"Guide", "Form", "a step names its target"},
};

// A cell naming a sound of table Sound (or empty for none).
struct SoundRule {
    const char* table;
    const char* column;
};
// An empty cell passes, so a hero without a pet can leave the Pet columns blank.
const SoundRule kSoundRules[] = {
    {"Charactor", "AtkSfx"},     {"Charactor", "HitSfx"},     {"Monster", "AtkSfx"},
    {"Monster", "HitSfx"},       {"Skill", "AtkSfx"},         {"Skill", "HitSfx"},
    {"Charactor", "RageAtkSfx"}, {"Charactor", "RageHitSfx"}, {"Charactor", "PetEnterSfx"},
    {"Charactor", "PetAtkSfx"},  {"Charactor", "PetHitSfx"},
};

// A reward string of the given kinds (all the item table knows when none are named).
struct RewardRule {
    const char* table;
    const char* column;
    std::set<std::string> prefixes;
};
// An empty set stands for all of kRewardPrefixes, as for ShopItem.Item; ShopRules then forbids
// some of those kinds for that column. Chapter rewards are limited to the four kinds listed, and a
// kind outside them is reported even if the item table knows it.
const RewardRule kRewardRules[] = {
    {"Chapter", "Reward", {"1_1_", "1_3_", "2_0_", "3_0_"}},
    {"ChapterChest", "Reward", {"1_1_", "1_2_", "1_5_"}},
    {"ShopItem", "Item", {}},
    {"Chest", "Price", {"1_4_", "1_5_"}},
    {"Equip", "ChestShopItem", kEquipPrefixes},
};

// The sprites and template objects the screens look up by name.
struct SpriteRule {
    const char* atlas;
    std::vector<std::string> sprites;
};
// An atlas may have several entries, as BattleForm and MainForm do; each entry is checked on its
// own, so a new group of names can be added without touching the others.
const SpriteRule kSpriteRules[] = {
    {"MainForm", {"ui_shouye_jiangli_guanzi_1", "ui_shouye_jiangli_guanzi_2"}},
    {"BattleForm", {"ui_fight_jindu_1", "ui_boss", "ui_zanting_1", "ui_zanting_2"}},
    {"Community", {"ui_common_item_1", "ui_common_item_2", "ui_common_item_3", "ui_exp"}},
    {"Hero",
     {"ui_heroSkill_allHeroes", "ui_jnxz_quan_2", "ui_jnxz_quan_3", "ui_heroability_dik_0",
      "ui_heroability_dik_1", "ui_heroability_dik_2", "ui_heroability_dik_4"}},
    {"BattleForm",
     {"ui_quality_0", "ui_quality_1", "ui_quality_2", "ui_quality_4", "ui_xzjn_9", "ui_xzjn_10"}},
    {"MainForm", {"icon_jinbi"}},
    {"Shop", {"ui_shop_key_1", "ui_shop_key_2"}},
    {"Equip",
     {"ui_equip_di_7", "ui_equip_tubiao_2", "ui_equip_tubiao_3", "ui_equip_tubiao_4", "ui_equip_tubiao_5",
      "ui_equip_tubiao_6", "ui_equip_tubiao_7", "ui_equip_bluePrint_1", "ui_equip_bluePrint_2",
      "ui_equip_bluePrint_3", "ui_equip_bluePrint_4", "ui_equip_bluePrint_5", "ui_equip_bluePrint_6"}},
    {"Level", {"rwsj_langan", "rwsj_zonggan", "rwsj_shikuang_lan", "rwsj_shikuang"}},
};
// A cell naming a sprite of `atlas`.
struct AtlasCellRule {
    const char* table;
    const char* column;
    const char* atlas;
};
// Card.Icon appears twice on purpose of the check: its sprite has to exist in both Icons and
// CardSkillIcon, and each atlas that lacks it gives its own message.
const AtlasCellRule kAtlasCellRules[] = {
    {"Skill", "Icon", "Icons"}, {"Card", "Icon", "Icons"},         {"Charactor", "UnitIcon", "UnitIcon"},
    {"Equip", "Icon", "Equip"}, {"EquipQuality", "Icon", "Equip"}, {"Card", "Icon", "CardSkillIcon"},
};
struct FormObjectsRule {
    const char* form;
    // A plain name is satisfied by an object of that name anywhere in the template.
    // "UpgradeBtn/RedPoint" needs a RedPoint directly below an UpgradeBtn, which tells it apart
    // from other objects called RedPoint.
    std::vector<std::string> objects;
};
// The form name is the file name below UI/UIForms without .prefab. When an object is renamed or
// moved in a template, its entry here has to follow, and so does the code that looks it up.
const FormObjectsRule kFormObjectsRules[] = {
    {"UIUpgradeAttributeForm",
     {"recyclableScrollView",
      "UIUpradeTipItem",
      "line",
      "btnBg",
      "line1",
      "line2",
      "unlockShow",
      "lockShow",
      "lvInfo",
      "unlockLvBg",
      "lockLvBg",
      "unlockIcon",
      "lockIcon",
      "textLv",
      "textAddAttrValue1",
      "textAddAttrValue2",
      "root",
      "linePos",
      "RedPoint",
      "StarSpine",
      "CircleSpine",
      "tipTitle",
      "textAttrValue",
      "textTip",
      "unlockSign",
      "btnUnlock",
      "textBuy",
      "textPrice",
      "root/up/lockShow"}},
    {"UIBattleUpgradeForm",
     {"attribute_cell", "Content", "attributes", "adapt", "unlock_new_type", "unlock_group_text",
      "unlock_btn", "unlock_price", "attack_toggle", "defense_toggle", "income_toggle",
      "attribute_detail_btn", "attribute_text", "attribute_upgrade_btn", "attribute_bonus", "price_info",
      "price", "max_text"}},
    {"UIBattleUpgradeDetailPopupForm",
     {"titleText", "attributeDesc", "currentLevelNum", "maxLevelNum", "closeBtn"}},
    {"UIDiverLevelForm",
     {"close_btn", "list", "Level_Slider", "attr_tips_lock_text", "attr_tips_unlock_btn",
      "attr_tips_unlock_cost", "attr_tips_des", "attr_tips_title", "attr_itps_node", "level_bg", "level_text",
      "line", "level_line1", "attribute_icon", "attribute_btn", "UpPoint"}},
    // The hero screens.
    {"UIHeroesForm",
     {"UnlockHeroArea",
      "LockedHeroArea",
      "Heroes",
      "HeroesCountText",
      "HeroName",
      "HeroLevel",
      "HeroWeaponToggle",
      "WeaponNameText",
      "DescPopup/Bg/DescText",
      "AtkValueText",
      "DefValueText",
      "HpValueText",
      "AtkAddedValueText",
      "DefAddedValueText",
      "HpAddedValueText",
      "HeroSpine",
      "UpgradeSpine",
      "UpgradeBtn/MaxLevelText",
      "UpgradeBtn/UpgradeNeedInfo",
      "UpgradeBtn/RedPoint",
      "UpgradeTokenNumText",
      "UpgradeCardNumText",
      "SelectHeroBtn",
      "BuyBtn/BuyInfo/PriceText",
      "TryBtn",
      "AbilitiesBtn",
      "SkillsBtn",
      "gem_num",
      "token_num",
      "Adapt"}},
    {"UIHeroesSkillForm",
     {"CloseBtn", "HeroSkills", "TalentPage", "SkillPage", "PermaCardPage", "AllHeroesPage", "UltimatePage",
      "TokenBar/TokenNum", "HeroSpine", "HeroName", "HeroLevel", "TalentTitle", "SkillTitle",
      "PermaCardTitle", "AllHeroesTitle", "UltimateTitle"}},
    {"UIHeroesAbilitiesForm",
     {"AllCardCells", "CloseBtn", "CommonArea", "BallArea", "AdvanceArea", "UniqueArea", "Scroll View",
      "TitleText", "CommonTitleText", "BallTitleText", "AdvanceTitleText", "UniqueTitleText"}},
    // The battle's card pick, revive offer and result screen.
    {"UISelectSkillForm",
     {"Skills",
      "StartPos",
      "EndPos",
      "GetAllBtn",
      "GetAllBtn/ticketInfo",
      "RefreshBtn",
      "RefreshBtn/RefreshInfo/RefreshPriceText",
      "RefreshAdBtn",
      "RefreshAdBtn/ticketInfo",
      "ExtraText",
      "Adapt",
      "TipText",
      "GetAllText",
      "RefreshText",
      "CardInfo/Bg",
      "CardInfo/Icon",
      "CardInfo/Desc",
      "CardInfo/Stars",
      "BuyBtn/BuyInfo/PriceText",
      "BuyBtn/BuyInfo/BuyText",
      "AdBtn/ticketInfo",
      "ticketInfo/adTicketCountText"}},
    {"UIReviveForm",
     {"CountDownText", "CountDownIcon", "ReviveBtn", "TipText", "TitleText", "ReviveText",
      "ticketInfo/adTicketCountText"}},
    {"UISettlementForm",
     {"TitleText", "WaveText", "TipText", "CompleteText", "ResultInfo", "RewardContainer", "RewardInfo",
      "DoubleRewardBtn", "Adapt", "WinSpine", "DoubleText", "CollectText", "ticketInfo/adTicketCountText",
      "RewardCell/RewardText", "RewardCell/Icon"}},
    // The equipment screens.
    {"UIEquipForm",
     {"BaseAttrs",
      "LeftEquipSlots",
      "RightEquipSlots",
      "HeroSpine",
      "MergeBtn",
      "MergeText",
      "EquipTypes",
      "EquipGroups",
      "EquipScroll",
      "EquipSortBtn",
      "EquipSortText",
      "SamePartEquips",
      "WarriorSetGroup",
      "TacticianSetGroup",
      "RougeSetGroup",
      "CollectorSetGroup",
      "DefenderSetGroup",
      "WarriorSetTitle",
      "TacticianSetTitle",
      "RougeSetTitle",
      "CollectorSetTitle",
      "DefenderSetTitle",
      "DesignGroup",
      "DesignGroup/Title",
      "DesignGroup/Equips",
      "Weapon",
      "Ring",
      "Gloves",
      "Helmet",
      "Armor",
      "Shoes",
      "Weapon/IconParent/EquipIcon",
      "Weapon/IconParent/LevelText",
      "Weapon/Icon",
      "Weapon/LevelUpSpine",
      "EquipCell_0/Equipped/EquipBg",
      "EquipCell_0/Equipped/IconParent/EquipIcon",
      "EquipCell_0/Equipped/EquipLevelText",
      "EquipCell_0/EquippedBg/EquipText"}},
    {"UIEquipDetailForm",
     {"CloseBtn",
      "EquipBtn",
      "LevelUpBtn",
      "MaxLevelBtn",
      "ResetBtn",
      "EquipNameText",
      "QualityText",
      "EquipLevelText",
      "EquipSlotCell/Bg",
      "EquipSlotCell/IconParent",
      "BaseAttr/Icon",
      "BaseAttr/AttrNameText",
      "BaseAttr/AttrValueText",
      "QualityAttrs/Attrs",
      "SuitAttr/SuitText",
      "SuitAttr/AttrText",
      "CoinCost/CostText",
      "BluePrintCost/CostText",
      "BluePrintCost/Icon",
      "LevelUpText",
      "MaxlevelText",
      "EquipBtn/EquipText",
      "MaxLevelBtn/goIn/LevelAddedText"}},
    {"UIEquipResetForm",
     {"close_btn", "reset_btn", "SalvageItem", "ReturnItems", "title_text", "attr_value_text", "resetText",
      "Equipped/EquipCount"}},
    {"UIEquipMergeForm",
     {"FilterBtn",
      "FilterInfo",
      "FilterText",
      "ArrowIcon",
      "FilterInfo/Equip/Icon",
      "FilterInfo/Equip/AllText",
      "FilterBar",
      "All",
      "SingleEquipToggles",
      "MergeAllBtn",
      "MergeBtn",
      "CloseBtn",
      "WaitMergeEquips",
      "MergedEquip",
      "MergedEquip/MaskBg",
      "AddIcon",
      "MergeTip",
      "MergeAttr",
      "MergedEquipTitle/EquipName",
      "MergedEquipTitle/Quality",
      "MaxLevelValue/CurrentMaxLevel",
      "MaxLevelValue/NextMaxLevel",
      "MaxLevelValue/MaxLevelText",
      "BaseAttrValue/BaseAttrText",
      "MergeRequire",
      "Content",
      "Adapt",
      "MergeAllText",
      "MergeText",
      "TitleText",
      "RequireText",
      "MergeTipText"}},
    {"UIEquipMergeResultForm",
     {"EquipCell", "Equipped/EquipBg", "Equipped/IconParent/EquipIcon", "RewardTitle", "ItemRemaining",
      "NumText", "RemainingText", "SkipAllBtn", "SkipAllText"}},
    // The tutorial overlays.
    {"UIGuideForm", {"mask", "finger_spine"}},
    {"UIGuideDropBallForm", {"Adapt", "Adapt/TipText", "Adapt/Hand"}},
    {"UIGuideCollectBallForm", {"Arrows", "TipText"}},
    {"UIGuideUnlockForm", {"BottomArrow", "UpgradePos", "HeroesPos", "GearPos", "ShopPos"}},
    {"UIGuideUnlockUpgradeForm", {"Arrow"}},
    {"UIGuideDragForm", {"Mask", "finger", "Des", "desGg"}},
    {"UIGuideHintForm", {"Mask", "Hint", "Des", "desGg"}},
    // The battle tab, battle display, pause, leave, continue and loading screens.
    {"UIBattlePrepareForm",
     {"FightBtn", "FightText", "LastChapterChooseButton", "NextChapterChooseButton", "ChapterBg",
      "ChapterNumText", "ChapterNameText", "ChapterDifficultyText", "ChapterChest", "adapt", "HeroSpine",
      "Icon", "ChapterWaveText", "Rewards", "Rewards/RewardIcon", "Rewards/RewardNum",
      "Rewards/CompleteIcon"}},
    {"UIBattlingForm",
     {"WaveText", "Levels", "WaveBar", "WaveBar/Process/Cup", "Handle", "Bar", "AllBallNumText",
      "CollectedBallNumText", "PauseBtn", "SpeedUpBtn", "SpeedUpBtn/SpeedRateText", "WindSpine"}},
    {"UIBattlePauseForm",
     {"ContinueBtn",
      "SettingsBtn",
      "LeaveBtn",
      "SkillInfo",
      "SkillInfo2",
      "SkillsGroup",
      "SkillStats",
      "PauseTitleText",
      "SkillTitleText",
      "StatsTitleText",
      "HpName",
      "DefName",
      "AtkName",
      "CritChanceName",
      "CritDamageName",
      "EvasionName",
      "DamageReductionName",
      "LifeStealName",
      "LeaveText",
      "ContinueText",
      "SkillValues",
      "Bg/Icon",
      "UIPauseStarsCell",
      "SkillDesc/SkillName/SkillNameText",
      "SkillDesc/SkillBounds/SkillBoundsText"}},
    {"UIBattlePauseLeaveForm", {"close_btn", "YesBtn", "NoBtn", "end_text", "TipText", "YesText", "NoText"}},
    {"UIContinueGameForm",
     {"ContinueBtn", "CancelBtn", "Adapt", "ChapterNumText", "ChapterNameText", "ChapterDifficultyText",
      "ChapterBg", "WaveText", "ProgressText", "TipText", "CancelText", "ContinueText", "ContinueBtnText"}},
    {"UIBattleLoadingForm", {"Spine"}},
};

// Starts with absent tables, because the rules after it pass over them in silence. The rule lists
// follow, then the subject checks. No step needs the result of another, so their order affects the
// order of the messages and nothing else.
void Checker::Run() {
    // Goes by the schemas, so the check covers tables that no rule mentions.
    for (const auto& schema : Varnel::DataTableSchemas::All())
        if (!tables.count(schema.tableName)) FailTable(schema.tableName, "the table source is missing");

    for (const JoinRule& rule : kJoinRules)
        Joins(rule.table, rule.column, Ids(rule.target), rule.what, rule.zeroIsNone);
    // The target ids are collected once per rule, outside the row loop. A cell that IntList
    // refuses has been reported already and its ids are skipped.
    for (const ListJoinRule& rule : kListJoinRules) {
        const std::set<int> targets = Ids(rule.target);
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            if (auto ids = IntList(c))
                for (int id : *ids)
                    if (!targets.count(id)) Fail(c, fmt::format("{} {} does not exist", rule.what, id));
        });
    }
    // merge moves the ids of each target table into one set, so the lookup below asks whether one
    // of the tables knows the id.
    for (const ArrayJoinRule& rule : kArrayJoinRules) {
        std::set<int> targets;
        for (const char* target : rule.targets) targets.merge(Ids(target));
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            // The format comes from the rule and not from a literal, so fmt needs runtime() to
            // accept it without a compile-time check.
            for (int id : c.AsArray())
                if (!targets.count(id)) Fail(c, fmt::format(fmt::runtime(rule.what), id));
        });
    }
    for (const CountRule& rule : kCountRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            // The costs are parsed as integers first; when that fails the cell has its message and
            // the counts are not compared.
            const Cell costs = Other(c, rule.costs);
            auto amounts = IntList(costs);
            if (amounts && amounts->size() != Split(c.AsString(), '|').size()) Fail(costs, rule.message);
        });
    for (const RequireRule& rule : kRequireRules) Requires(rule.table, rule.ids, rule.what);
    for (const NameRule& rule : kNameRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            if (!rule.names->count(c.AsString()))
                Fail(c, fmt::format(fmt::runtime(rule.message), c.AsString()));
        });
    for (const ValueRule& rule : kValueRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            if (!rule.values.count(c.AsInt())) Fail(c, rule.message);
        });
    for (const FilledRule& rule : kFilledRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            if (c.AsString().empty()) Fail(c, rule.message);
        });
    const std::set<std::string> sounds = Strings("Sound", "Name");
    for (const SoundRule& rule : kSoundRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) { SoundName(c, sounds); });
    for (const RewardRule& rule : kRewardRules)
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            // The empty set is the mark for no restriction, so it has to be replaced here: passed
            // on as it is, it would refuse each reward.
            RewardString(c, rule.prefixes.empty() ? kRewardPrefixes : rule.prefixes);
        });
    for (const SpriteRule& rule : kSpriteRules) NeedSprites(rule.atlas, rule.sprites);
    for (const AtlasCellRule& rule : kAtlasCellRules) {
        // Read before the row loop, so the atlas file is parsed once per rule and not once per
        // row.
        const std::set<std::string> sprites = AtlasSprites(rule.atlas);
        ForEach(rule.table, rule.column, [&](const Cell& c) {
            if (!sprites.count(c.AsString()))
                Fail(c, fmt::format("atlas {} has no sprite {}", rule.atlas, c.AsString()));
        });
    }
    for (const FormObjectsRule& rule : kFormObjectsRules) NeedObjects(rule.form, rule.objects);

    FrameworkRules();
    HeroRules();
    ChapterRules();
    ShopRules();
    EquipmentRules();
    ProgressRules();
}

// Checks what the start of the game and its loading depend on: the procedure of scene 2, the sound
// groups and the root of the asset paths.
void Checker::FrameworkRules() {
    ForEach("Scene", "Procedure", [&](const Cell& c) {
        // The FilledRule on this column covers scenes without a procedure; here scene 2 is held to
        // one particular name.
        if (IdOf(c) == 2 && c.AsString() != "ProcedureLevel") Fail(c, "scene 2 must enter ProcedureLevel");
    });
    std::set<std::string> groups = Strings("SoundGroup", "Name");
    for (const auto& g : kSoundGroups)
        if (!groups.count(g)) FailTable("SoundGroup", "no sound group '" + g + "'");
    ForEach("AssetsPath", "AssetPath", [&](const Cell& c) {
        // rfind with position 0 looks at the start of the text and nowhere else, which makes it a
        // prefix test.
        if (c.AsString().rfind("Assets/GameMain/", 0) != 0)
            Fail(c, "asset paths start with Assets/GameMain/");
    });
}

// Checks heroes, their pets, cards, skills and levels, and the cards that monsters carry. The id
// sets used by several checks are read once at the top.
void Checker::HeroRules() {
    std::set<int> entities = Ids("Entity"), cards = Ids("Card");
    ForEach("Charactor", "PetId", [&](const Cell& c) {
        // PetEntityId matters for a hero with a PetId above 0 alone, so it cannot be a plain join
        // rule; the message points at PetEntityId, the cell to correct.
        if (c.AsInt() > 0 && !entities.count(Other(c, "PetEntityId").AsInt()))
            Fail(Other(c, "PetEntityId"), "a hero with a pet needs the pet's entity");
    });
    // CRD multiplies a critical hit (2 doubles it); cards and equipment add percents of one to it.
    ForEach("Charactor", "CRD", [&](const Cell& c) {
        if (c.AsInt() < 1 || c.AsInt() > 10) Fail(c, "CRD is a critical factor from 1 to 10, not a percent");
    });
    ForEach("Charactor", "SkillBallisticId", [&](const Cell& c) {
        auto ids = IntList(c);
        if (!ids) return;
        // The position in the list says which skill an entry belongs to, so a skill without a
        // projectile keeps its place with 0, as in "0|12|0". A wrong length does not end the
        // check: the ids are still looked up.
        if (ids->size() != 3) Fail(c, "needs the projectiles of skills 1, 2 and 3");
        for (int id : *ids)
            if (id > 0 && !entities.count(id)) Fail(c, fmt::format("entity {} does not exist", id));
    });
    ForEach("Card", "Qulity", [&](const Cell& c) {
        // Quality 4 is the legendary one. Cards of other qualities pass whatever their Chara
        // column holds.
        if (c.AsInt() == 4 && !Ids("Charactor").count(Other(c, "Chara").AsInt()))
            Fail(Other(c, "Chara"), "a legendary card belongs to a hero");
    });
    // A join rule already demands that the card exists, so a missing card finds no row here and
    // gives no second message. What is added is agreement in both directions: the card has to be
    // legendary and its Chara has to be the hero that lists it.
    ForEach("Charactor", "UltimateCard", [&](const Cell& c) {
        const TableSource* card = Table("Card");
        if (!card) return;
        for (std::size_t r = 0; r < card->rows.size(); ++r)
            if (card->rows[r]->Id() == c.AsInt()) {
                // These cells belong to table Card and are built by hand, since Other stays in the
                // row of the Charactor cell.
                Cell q{card, r, card->schema->ColumnIndex("Qulity")};
                Cell owner{card, r, card->schema->ColumnIndex("Chara")};
                if (q.AsInt() != 4 || owner.AsInt() != IdOf(c))
                    Fail(c, "the ultimate card is a legendary card of the hero");
            }
    });
    ForEach("Monster", "BUFF", [&](const Cell& c) {
        // An empty cell is a monster without such cards; PairList would refuse it.
        if (c.AsString().empty()) return;
        // The first number of a pair is the card and is looked up; the second is its level, which
        // just has to be an integer.
        if (auto pairs = PairList(c))
            for (auto [card, level] : *pairs)
                if (!cards.count(card)) Fail(c, fmt::format("card {} does not exist", card));
    });
    // The profile keys talents and skills by skill id alone, so each hero lists its own ids once.
    std::map<int, int> skillOwner;
    // One map serves both columns, so an id used as a talent may not return as a skill either, not
    // even for the same hero. emplace keeps the first owner when the id is taken, which lets the
    // message name the hero that listed it first.
    for (auto* column : {"Talent", "Skill"})
        ForEach("Charactor", column, [&](const Cell& c) {
            if (auto ids = IntList(c))
                for (int id : *ids)
                    if (auto [it, fresh] = skillOwner.emplace(id, IdOf(c)); !fresh)
                        Fail(c, fmt::format("skill {} is already listed by hero {}", id, it->second));
        });
    // The all-hero bonus shows the value the profile grants.
    ForEach("Charactor", "AllHero", [&](const Cell& c) {
        // An entry such as "ATK_n" is split at '_' and needs one of the three names and the exact
        // percent of the constant. If the constant changes, the cells have to change with it, or
        // the screen would promise another bonus than the one granted.
        for (const auto& entry : Split(c.AsString(), '|')) {
            auto parts = Split(entry, '_');
            auto value = parts.size() == 2 ? Int(parts[1]) : std::nullopt;
            if (!value || (parts[0] != "ATK" && parts[0] != "DEF" && parts[0] != "HP"))
                Fail(c, fmt::format("'{}' is not ATK_n, DEF_n or HP_n", entry));
            else if (*value != Varnel::Data::kAllHeroBonusPercent)
                Fail(c, fmt::format("'{}' shows {} % while the bonus grants {} %", entry, *value,
                                    Varnel::Data::kAllHeroBonusPercent));
        }
    });
    // The card pick's faces: a frame for each card quality.
    const std::set<std::string> battleSprites = AtlasSprites("BattleForm");
    // A card of quality 4 needs the sprite ui_quality_4. The name is built from the cell, so a new
    // quality number in the table demands its frame at once.
    ForEach("Card", "Qulity", [&](const Cell& c) {
        if (!battleSprites.count(fmt::format("ui_quality_{}", c.AsInt())))
            Fail(c, fmt::format("atlas BattleForm has no card frame ui_quality_{}", c.AsInt()));
    });
    // The ids are distinct and sorted, so two comparisons prove there are no gaps: the first is 1
    // and the last equals their number. Levels 1, 2 and 4 fail because the last is 4 while there
    // are 3 of them. The empty test comes first, since begin() and rbegin() of an empty set must
    // not be read.
    std::set<int> heroLevels = Ids("CharactorLv");
    if (heroLevels.empty() || *heroLevels.begin() != 1 ||
        *heroLevels.rbegin() != static_cast<int>(heroLevels.size()))
        FailTable("CharactorLv", "hero levels run from 1 without gaps");
}

// Checks that a chapter has its picture, waves, background and ball boards, and that its rewards
// and chests do not repeat a kind.
void Checker::ChapterRules() {
    // The battle tab and the continue screen show each chapter's picture.
    const std::set<std::string> mainForm = AtlasSprites("MainForm");
    ForEach("Chapter", "MapId", [&](const Cell& c) {
        if (!mainForm.count("ui_chapter_" + c.AsString()))
            Fail(c, fmt::format("atlas MainForm has no sprite ui_chapter_{}", c.AsString()));
    });
    std::map<int, std::map<int, int>> levelsOfWave;  // group -> wave -> levels
    // A wave may span several rows, and each row adds 1 to its entry; operator[] starts a new
    // group or wave at 0. A chapter passes as soon as its group has one row.
    ForEach("Wave", "Monster",
            [&](const Cell& c) { levelsOfWave[Other(c, "GroupId").AsInt()][Other(c, "WaveId").AsInt()]++; });
    ForEach("Chapter", "GroupId", [&](const Cell& c) {
        if (!levelsOfWave.count(c.AsInt())) Fail(c, fmt::format("wave group {} has no waves", c.AsInt()));
    });
    // The result screen knows coins, experience, blueprint draws and equipment draws, each once.
    ForEach("Chapter", "Reward", [&](const Cell& c) {
        // Looks at the first four characters of a piece, the kind: "1_1_500|1_3_20" passes,
        // "1_1_500|1_1_20" does not. insert reports through `second` whether the kind was new.
        std::set<std::string> kinds;
        for (auto piece : Split(c.AsString(), '|'))
            if (!kinds.insert(std::string(piece.substr(0, 4))).second) Fail(c, "a reward kind appears twice");
    });
    ForEach("Chapter", "MapId", [&](const Cell& c) {
        // MapId is a text column: the picture check above uses it as text, while this one needs
        // the number. A text that is no integer fails here.
        auto map = Int(c.AsString());
        if (!map || !kBackgrounds.count(*map))
            Fail(c, "not a preloaded battle background (1-14 but 5, 7, 12)");
    });
    // The cell holds board_weight pairs: "1_50|2_50" offers boards 1 and 2 with equal weight and a
    // total of 100. The weights need not add up to a fixed sum, just to more than 0, or there
    // would be nothing to draw from.
    ForEach("Chapter", "CupId", [&](const Cell& c) {
        auto pairs = PairList(c);
        if (!pairs) return;
        int weight = 0;
        for (auto [board, w] : *pairs) {
            if (board < 1) Fail(c, fmt::format("ball board {} is not a board number", board));
            weight += w;
            // Every board the chapter can draw is a template the game loads.
            auto path = std::filesystem::path(tablesDir).parent_path() / "Res" / "Prefab" / "NewBallLevel" /
                        fmt::format("BallLevel_{:03d}.prefab", board);
            // A board with weight 0 cannot be drawn and may lack its template. The number is
            // padded to three digits, so board 7 needs BallLevel_007.prefab.
            if (board >= 1 && w > 0 && !std::filesystem::exists(path))
                Fail(c, fmt::format("ball board {} has no template {}", board, path.string()));
        }
        if (weight <= 0) Fail(c, "the ball boards need a positive total weight");
    });
    // Chapter chests pay coins, gems or epic keys, one kind per chest of a chapter.
    std::map<int, std::set<std::string>> chestKinds;
    ForEach("ChapterChest", "Reward", [&](const Cell& c) {
        // The kinds are kept per chapter, so two chapters may pay the same kind. The message lands
        // on the later of the two rows.
        if (!chestKinds[Other(c, "ChapterId").AsInt()].insert(c.AsString().substr(0, 4)).second)
            Fail(c, "two chests of one chapter pay the same kind");
    });
}

// Checks prices, what the shop's cells may sell, and the weighted lists of the daily shop and the
// chests. Several of these columns have passed a form check in Run; the rules here add what
// depends on the kind or on a second column.
void Checker::ShopRules() {
    ForEach("ShopItem", "Price", [&](const Cell& c) {
        if (!c.AsString().empty() && !Int(c.AsString())) Fail(c, "a price is integer text or empty");
    });
    // Built by subtraction, so a reward kind added to kRewardPrefixes is allowed in the daily shop
    // unless it is an equipment kind.
    std::set<std::string> dailyPrefixes;
    for (const auto& p : kRewardPrefixes)
        if (!kEquipPrefixes.count(p)) dailyPrefixes.insert(p);
    ForEach("DailyShop", "Item", [&](const Cell& c) {
        // The table leaves out the count and the underscore before it: "1_2" becomes "1_2_" for
        // the lookup. A cell that has a count, such as "1_2_500", finds no kind and is refused.
        const std::string prefix = c.AsString() + "_";
        // The branches report the first problem alone. The second compares two yes-or-no answers
        // and demands that they agree: offer 8006 with 2_0 passes, offer 8006 with 1_2 fails, and
        // so does another offer with 2_0. The third has to exempt 2_0_, which is in kPaysNothing
        // but is drawn at the claim for these two offers.
        if (!dailyPrefixes.count(prefix)) {
            Fail(c, "not a reward kind prefix without its count");
        } else if (kRandomBlueprintOffers.count(IdOf(c)) != (prefix == "2_0_")) {
            Fail(c, "random blueprints (2_0) are the offers 8006 and 8007, which draw them at the claim");
        } else if (prefix != "2_0_" && kPaysNothing.count(prefix)) {
            Fail(c,
                 fmt::format("the kind {} pays nothing: the offer would show what it never grants", prefix));
        }
    });
    // What an item cell sells is paid by the award screen; equipment only comes from the key chests.
    ForEach("ShopItem", "Item", [&](const Cell& c) {
        // Each piece of a bundle is tested, so one forbidden kind among several is found, and each
        // such piece gives its own message.
        for (auto part : Split(c.AsString(), '|')) {
            const std::string prefix(part.substr(0, 4));
            if (kPaysNothing.count(prefix) || kEquipPrefixes.count(prefix))
                Fail(c, fmt::format("the kind {} pays nothing here: the cell would show what it never grants",
                                    prefix));
        }
    });
    // A key chest shows one reward per equipment it drew, and pays the equipment itself.
    ForEach("Equip", "ChestShopItem", [&](const Cell& c) {
        // A Part outside the map has its message from the name rule and is passed over here. For a
        // Weapon the cell must read exactly "3_2_1": kind 3_2_ and a count of 1.
        auto prefix = kEquipPrefixOfPart.find(Other(c, "Part").AsString());
        if (prefix != kEquipPrefixOfPart.end() && c.AsString() != prefix->second + "1")
            Fail(c, fmt::format("a chest shows one equipment of its part: {}1", prefix->second));
    });
    // AmountWeight holds amount_weight pairs. TotalPrice is either one integer for the offer or a
    // list with one price per amount: "10_60|20_40" goes with "100" or with "100|180", but not
    // with "100|180|250".
    ForEach("DailyShop", "AmountWeight", [&](const Cell& c) {
        auto pairs = PairList(c);
        auto total = Other(c, "TotalPrice");
        if (!pairs) return;
        // The bar decides which of the two forms is meant; a list with a bad piece is reported by
        // IntList and not counted.
        if (total.AsString().find('|') != std::string::npos) {
            auto prices = IntList(total);
            if (prices && prices->size() != pairs->size()) Fail(total, "one total price per amount");
        } else if (!Int(total.AsString())) {
            Fail(total, "one integer, or one per amount joined by '|'");
        }
    });
    // Called for its message alone: the cell has to be a list of integers, and the numbers
    // themselves are not compared with anything.
    ForEach("DailyShop", "SlotId", [&](const Cell& c) { IntList(c); });
    // The cell holds quality_percent pairs, such as "1_70|2_30". Each quality may be named once
    // and the percents must make exactly 100; a bad quality still counts in the sum, so one
    // mistake does not cause a false message about the total.
    ForEach("Chest", "NormalRate", [&](const Cell& c) {
        auto pairs = PairList(c);
        if (!pairs) return;
        std::set<int> seen;
        int total = 0;
        for (auto [quality, percent] : *pairs) {
            if (quality < 1 || quality > 6) Fail(c, fmt::format("quality {} is not 1-6", quality));
            if (!seen.insert(quality).second) Fail(c, fmt::format("quality {} named twice", quality));
            total += percent;
        }
        if (total != 100) Fail(c, fmt::format("the percents add up to {}, not 100", total));
    });
}

// Checks the attribute texts of equipment and suits, the length of the level table, and that no
// part is without a design.
void Checker::EquipmentRules() {
    std::set<int> qualityAttributes = Ids("EquipQualityAttr");
    ForEach("Equip", "BasicAttri", [&](const Cell& c) {
        // "1_25" is type 1 with value 25. The value just has to be present and is not parsed here.
        // parts[1] is read after the type was found, which happens for exactly two parts, so the
        // index is in range.
        auto parts = Split(c.AsString(), '_');
        auto type = parts.size() == 2 ? Int(parts[0]) : std::nullopt;
        if (!type || *type < 1 || *type > 3 || parts[1].empty())
            Fail(c, "a base attribute is type (1-3) '_' value");
    });
    ForEach("Equip", "QualityAttri", [&](const Cell& c) {
        // An empty cell yields one empty step, which AttributeStep refuses, so a design must have
        // at least one quality attribute. A suit's Effect below may be empty and holds one step,
        // not a list.
        for (auto step : Split(c.AsString(), '|')) AttributeStep(c, step, qualityAttributes);
    });
    ForEach("EquipSuit", "Effect", [&](const Cell& c) {
        if (!c.AsString().empty()) AttributeStep(c, c.AsString(), qualityAttributes);
    });
    int maxLevel = 0;
    ForEach("EquipQuality", "MaxLevel", [&](const Cell& c) { maxLevel = std::max(maxLevel, c.AsInt()); });
    // Levels 1 to 60 are demanded in any case, and more when a quality goes higher: a MaxLevel of
    // 80 demands rows 1 to 80.
    Requires("EquipLevel", Range(1, std::max(maxLevel, 60)), "equipment level");
    // The name rule checks that a row's Part is known; this checks the other direction, that each
    // known part occurs in the table.
    std::set<std::string> partsWithDesigns = Strings("Equip", "Part");
    for (const auto& p : kParts)
        if (!partsWithDesigns.count(p)) FailTable("Equip", "no design for part " + p);
}

// Upgrades, workshop, diver levels, attribute icons, the guide.
void Checker::ProgressRules() {
    if (Ids("Upgrade").size() < 120) FailTable("Upgrade", "the upgrade chain has fewer than 120 nodes");
    // Starts below 0 so that a first node with cost 0 passes. The comparison follows the order of
    // the rows, and equal costs are refused too.
    std::int64_t lastCost = -1;
    ForEach("Upgrade", "Cost", [&](const Cell& c) {
        const auto cost = std::get<std::int64_t>(c.value());
        if (cost <= lastCost) Fail(c, "a node costs more than the one below it");
        // Updated after a failure as well, so one low value gives one message: in 10, 5, 7 the 5
        // is reported and the 7 is then compared with 5.
        lastCost = cost;
    });
    std::set<int> workshopGroups = Ids("WorkshopGroup");
    // The workshop walks each category from its one first group (NeedGroup -1) along NeedGroup.
    std::map<int, int> firstGroups;
    ForEach("WorkshopGroup", "NeedGroup", [&](const Cell& c) {
        // -1 marks the start of a category and is counted; another value has to be the id of an
        // existing group.
        if (c.AsInt() == -1) {
            ++firstGroups[Other(c, "WorkshopCategory").AsInt()];
        } else if (!workshopGroups.count(c.AsInt())) {
            Fail(c, fmt::format("group {} does not exist (-1 starts a category)", c.AsInt()));
        }
    });
    // operator[] gives 0 for a category that was not seen, so both none and two or more first
    // groups fail the comparison with 1.
    for (int category : {1, 2, 3})
        if (firstGroups[category] != 1)
            FailTable("WorkshopGroup",
                      fmt::format("category {} needs one first group (NeedGroup -1)", category));
    ForEach("Workshop", "ValueFormat", [&](const Cell& c) {
        // The text "(v)" marks the place of the value; a format without it would have nowhere to
        // put the number.
        if (c.AsString().find("(v)") == std::string::npos) Fail(c, "the value format holds (v)");
    });
    std::set<int> playerLevels = Ids("Level");
    // The set is sorted, so its last element is the highest level. With no levels the limit is 0,
    // and an unlock level above 0 is reported.
    const int topLevel = playerLevels.empty() ? 0 : *playerLevels.rbegin();
    ForEach("DiverLevel", "UnlockLevel", [&](const Cell& c) {
        if (c.AsInt() > topLevel)
            Fail(c, fmt::format("level {} is above the last player level {}", c.AsInt(), topLevel));
    });
    ForEach("Attribute", "Icon", [&](const Cell& c) {
        // The atlas is named in the same row, so it differs from row to row and this check does
        // not fit the AtlasCellRule list, where the atlas is fixed.
        const std::string atlas = Other(c, "Atlas").AsString();
        if (!AtlasSprites(atlas).count(c.AsString()))
            Fail(c, fmt::format("atlas {} has no sprite {}", atlas, c.AsString()));
    });
    // The groups are collected in a pass of their own because PrevGroup may name a group that
    // stands further down in the table. A PrevGroup of 0 or less means there is none before it.
    std::set<int> guideGroups;
    ForEach("Guide", "Group", [&](const Cell& c) { guideGroups.insert(c.AsInt()); });
    ForEach("Guide", "PrevGroup", [&](const Cell& c) {
        if (c.AsInt() > 0 && !guideGroups.count(c.AsInt()))
            Fail(c, fmt::format("guide group {} does not exist", c.AsInt()));
    });
}

// The card pick compares these with a uniform draw in [0, 1]: a percent (30) would fix the offer for good.
void CheckConfigChances(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file);
    // An absent config file is no error here.
    if (!in) return;
    const std::set<std::string> chances = {"refresh_buff_k1", "refresh_buff_k2", "force_ad_percentage"};
    std::string line;
    // Counts from 1, and the loop step runs on `continue` too, so the number stays that of the
    // line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::size_t tab = line.find('\t');
        // The key is the text before the first tab. Lines without a tab and keys outside the set
        // are skipped.
        if (tab == std::string::npos || !chances.count(line.substr(0, tab))) continue;
        const std::string text = line.substr(tab + 1);
        float value = -1;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // A text that does not begin with a number is caught by the error code, a percent such as
        // 30 by the upper bound; 0.3 and the limits 0 and 1 pass.
        if (ec != std::errc() || value < 0 || value > 1)
            errors.push_back(fmt::format("{}:{}:1: {} is a chance from 0 to 1, not '{}'",
                                         file.lexically_normal().string(), number, line.substr(0, tab),
                                         text));
    }
}

using Dictionaries = std::map<std::string, std::map<std::string, std::string>>;  // language -> key -> text

// The records of a dictionary file ([{"language": ..., "dic": {key: text}}]) added to `into`.
void ReadDictionary(const std::filesystem::path& file, Dictionaries& into) {
    // An absent or unparsable file adds nothing and gives no message; the callers notice the
    // languages that did not arrive.
    std::ifstream in(file);
    if (!in) return;
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_array()) return;
    for (const auto& record : doc)
        if (record.is_object() && record.contains("dic") && record["dic"].is_object()) {
            // Records of the same language are joined, also across files read into the same map,
            // and a later text replaces an earlier one with the same key.
            auto& texts = into[record.value("language", "")];
            for (const auto& [key, text] : record["dic"].items())
                texts[key] = text.is_string() ? text.get<std::string>() : std::string{};
        }
}

// Each language has every key of English, with a text that keeps its "{0}" placeholders.
void CheckAgainstEnglish(const Dictionaries& dictionaries,
                         const std::function<std::string(const std::string&)>& fileOf,
                         std::vector<std::string>& errors) {
    // Without English there is nothing to compare with, so the function ends with no message.
    const auto english = dictionaries.find("English");
    if (english == dictionaries.end()) return;
    // A multiset ignores the order but keeps repetitions: "{0} of {1}" matches "{1}: {0}", which a
    // translation may need, while "{0} {0}" does not match "{0}".
    auto placeholders = [](const std::string& s) {
        static const std::regex placeholder("\\{\\d+\\}");
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator();
             ++it)
            found.insert(it->str());
        return found;
    };
    // English is among the languages and is compared with itself, which is how an empty English
    // text is found. Keys that a translation has beyond English are not reported.
    for (const auto& [language, texts] : dictionaries) {
        for (const auto& [key, englishText] : english->second) {
            const auto it = texts.find(key);
            if (it == texts.end())
                errors.push_back(
                    fmt::format("{}:1:1: no {} text for the key '{}'", fileOf(language), language, key));
            else if (it->second.empty() || placeholders(it->second) != placeholders(englishText))
                errors.push_back(
                    fmt::format("{}:1:1: the {} text for the key '{}' is empty or drops a placeholder of "
                                "English",
                                fileOf(language), language, key));
        }
    }
}

// A word only English readers read: a text with a letter of A to Z (shorthand and markup included).
bool HasLatinLetter(const std::string& text) {
    // The cast keeps bytes above 127, as in UTF-8 text, within the range isalpha accepts; a
    // negative char there is undefined behaviour.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

// Every language's dictionary (and the built-in one) has each key of the English one; a template label
// filled from the dictionary (LocalizeText) needs its key in every language's dictionary; a template text
// with a word needs such a key (the code fills the others: their template text is empty or figures); so does
// a word on a sprite, which is a symbol or a pictogram instead.
void CheckDictionaryKeys(const std::filesystem::path& gameMain, std::vector<std::string>& errors) {
    // Passed to the directory iterators, which then report an unreadable folder through it instead
    // of throwing; the loop simply has no entries in that case.
    std::error_code ec;
    Dictionaries dictionaries;
    for (const auto& entry : std::filesystem::directory_iterator(gameMain / "Localization", ec)) {
        const std::filesystem::path file = entry.path() / "Dictionaries" / "Default.json";
        if (!std::filesystem::exists(file)) continue;
        // The game reads only the records of the language whose folder it opens.
        const std::string language = entry.path().filename().string();
        // The languages gather in one map, because the label check further down has to ask all of
        // them about a key.
        ReadDictionary(file, dictionaries);
        if (!dictionaries.count(language))
            errors.push_back(fmt::format("{}:1:1: no record for the language {}",
                                         file.lexically_normal().string(), language));
    }
    // The function turns a language into the file its messages should name: the loose dictionaries
    // have one file per language, while the built-in languages share a single file.
    CheckAgainstEnglish(
        dictionaries,
        [&](const std::string& language) {
            return (gameMain / "Localization" / language / "Dictionaries" / "Default.json")
                .lexically_normal()
                .string();
        },
        errors);
    Dictionaries builtin;
    const std::filesystem::path builtinFile = gameMain / "BuiltinData" / "DefaultDictionary.json";
    ReadDictionary(builtinFile, builtin);
    CheckAgainstEnglish(
        builtin, [&](const std::string&) { return builtinFile.lexically_normal().string(); }, errors);
    // The game reads both files into one dictionary and refuses a key it already holds, which leaves the
    // preload waiting for ever.
    for (const auto& [language, texts] : builtin) {
        // A language that just the built-in file has cannot clash and is skipped.
        const auto own = dictionaries.find(language);
        if (own == dictionaries.end()) continue;
        for (const auto& [key, text] : texts)
            if (own->second.count(key))
                errors.push_back(
                    fmt::format("{}:1:1: the key '{}' is also in the {} dictionary, which the "
                                "game then refuses",
                                builtinFile.lexically_normal().string(), key, language));
    }
    // Visits each object and array of a template, whatever it is called. An object with a
    // component list is checked for words without a key; an object that is itself a LocalizeText
    // component is checked for its key.
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                              const std::string& file) {
        if (node.is_object() && node.contains("components") && node["components"].is_array()) {
            // The components are gathered first and judged afterwards, since the LocalizeText may
            // stand after the Text in the list. One of them covers the texts of its object; it
            // does not cover texts of child objects, which are judged with their own components.
            bool keyed = false;
            std::vector<std::string> words;
            for (const auto& c : node["components"]) {
                if (!c.is_object()) continue;
                const std::string type = c.value("type", "");
                keyed = keyed || type == "Varnel.LocalizeText";
                if ((type == "Text" || type == "WorldText") && c.contains("text") && c["text"].is_string() &&
                    HasLatinLetter(c["text"].get<std::string>()))
                    words.push_back(c["text"].get<std::string>());
            }
            if (!keyed)
                for (const std::string& word : words)
                    errors.push_back(
                        fmt::format("{}:1:1: the text \"{}\" of '{}' has no dictionary key (give it a "
                                    "Varnel.LocalizeText, or leave it empty for the code to fill)",
                                    file, word, node.value("name", "")));
        }
        if (node.is_object()) {
            if (node.value("type", "") == "Varnel.LocalizeText") {
                // A component without the field gives an empty key, which is then looked up like
                // the others.
                const std::string key = node.value("dictionaryKey", "");
                // A screen shown before the preload (the resource update) reads the built-in dictionary.
                for (const auto& [language, texts] : dictionaries)
                    if (!texts.count(key) && !(builtin.count(language) && builtin.at(language).count(key)))
                        errors.push_back(fmt::format("{}:1:1: label key '{}' is not in the {} dictionary",
                                                     file, key, language));
            }
            // Goes into all members, not just the children, so the components of an object come by
            // as objects of their own and reach the key check above.
            for (const auto& [name, child] : node.items()) walk(child, file);
        } else if (node.is_array()) {
            for (const auto& child : node) walk(child, file);
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(gameMain, ec)) {
        const auto extension = entry.path().extension();
        if (extension != ".prefab" && extension != ".scene" && extension != ".spriteatlas") continue;
        std::ifstream in(entry.path());
        // A file that does not parse gives a value that is neither object nor array, so walk
        // returns without a message.
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        const std::string file = entry.path().lexically_normal().string();
        // Scenes and prefabs share the tree form and go through walk; an atlas is a flat list of
        // sprites and is read below.
        if (extension != ".spriteatlas") {
            walk(doc, file);
            continue;
        }
        if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) continue;
        // The label holds what a sprite shows as writing. "x2" has a letter and is reported; "+1"
        // or a label in another script without Latin letters passes.
        for (const auto& sprite : doc["sprites"])
            if (sprite.is_object() && sprite.contains("label") && sprite["label"].is_string() &&
                HasLatinLetter(sprite["label"].get<std::string>()))
                errors.push_back(
                    fmt::format("{}:1:1: the sprite '{}' reads \"{}\", a word: draw a symbol or a "
                                "pictogram instead",
                                file, sprite.value("name", ""), sprite["label"].get<std::string>()));
    }
}

}  // namespace

// Runs the checks on the table folder `dir` and on the asset folders around it, and returns the
// messages in the order of the checks; an empty vector means no check objected. The text and
// dictionary checks need the folder to be <root>/Assets/GameMain/DataTables, because they find
// their files from the root three levels up.
std::vector<std::string> CheckContent(const std::string& dir) {
    std::vector<std::string> errors;
    Checker checker(errors);
    checker.tablesDir = std::filesystem::path(dir).lexically_normal().string();
    // A normalised path keeps a trailing slash, and parent_path of "a/b/" is "a/b", not "a".
    // Without this step the asset tree would be looked for inside the table folder.
    if (!checker.tablesDir.empty() && checker.tablesDir.back() == '/') checker.tablesDir.pop_back();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".txt") continue;
        TableSource source;
        // The loader adds its own messages. A table that fails to load is not stored, so Run also
        // reports its source as missing if a schema asks for it.
        if (LoadTableSource(entry.path().string(), source, errors))
            checker.tables.emplace(entry.path().stem().string(), std::move(source));
    }
    // Looked at after the loop, because a folder that cannot be opened just ends the iteration.
    // The checks run all the same and then report the absent tables.
    if (ec) errors.push_back(fmt::format("{}:1:1: can not list the folder: {}", dir, ec.message()));
    checker.Run();
    // Every entity the table names has its template (the tables live in <root>/Assets/GameMain/DataTables).
    const std::filesystem::path root = std::filesystem::path(dir) / ".." / ".." / "..";
    // Skipped when the tables stand without an entity folder beside them, where each path would
    // otherwise be reported.
    if (std::filesystem::exists(root / "Assets" / "GameMain" / "Entities")) {
        checker.ForEach("AssetsPath", "AssetPath", [&](const Checker::Cell& c) {
            const std::string path = c.AsString();
            // Paths outside Entities are left alone here. The path in the table starts at Assets,
            // so it is appended to the root and not to the table folder.
            if (path.rfind("Assets/GameMain/Entities/", 0) == 0 && !std::filesystem::exists(root / path))
                checker.Fail(c, "the entity template " + path + " does not exist");
        });
    }
    // English, the catalogue every language falls back to, has a text for every text id; no catalogue
    // holds a text under a key that is no text id, and a translation keeps the English text's
    // placeholders ("{0}" ..., "{DEF}" of the defence cards), which the game fills in.
    const std::filesystem::path texts = root / "Assets" / "GameMain" / "Localization" / "Texts";
    std::map<std::string, std::string_view> wordNames;  // text id -> its name
    // JSON object keys are texts, so the ids are turned into decimal text once and can then be
    // compared directly with the keys of a catalogue.
    for (const auto& word : Varnel::kWordIDsNames)
        wordNames[std::to_string(static_cast<int>(word.id))] = word.name;
    // The map sorts by path, which keeps the order of the messages the same from run to run; a
    // directory iterator promises no order.
    std::map<std::string, nlohmann::json> catalogues;  // file -> texts
    for (const auto& entry : std::filesystem::directory_iterator(texts, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = entry.path().lexically_normal().string();
        std::ifstream in(entry.path());
        nlohmann::json catalogue = nlohmann::json::parse(in, nullptr, false);
        // A broken catalogue gets this one message and is left out, so it does not also give one
        // message per missing text.
        if (!catalogue.is_object()) {
            errors.push_back(fmt::format("{}:1:1: not a JSON object of texts", file));
            continue;
        }
        catalogues.emplace(file, std::move(catalogue));
    }
    // The iterator is used in several loops below; nothing is added to the map after this point.
    // If there is no English file, the comparisons with it are skipped.
    const auto english = std::find_if(catalogues.begin(), catalogues.end(), [](const auto& c) {
        return std::filesystem::path(c.first).stem() == "English";
    });
    // A set, unlike the multiset used for the dictionaries: a translation may repeat a placeholder
    // or use it once where English has it twice, but must use the same ones. A value that is no
    // text counts as having none.
    auto placeholders = [](const nlohmann::json& text) {
        static const std::regex placeholder("\\{(\\d+|DEF)\\}");
        std::set<std::string> found;
        if (!text.is_string()) return found;
        const std::string s = text.get<std::string>();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator();
             ++it)
            found.insert(it->str());
        return found;
    };
    for (const auto& [file, catalogue] : catalogues) {
        for (const auto& [key, text] : catalogue.items()) {
            // A key without a text id is reported as such and not compared further. contains()
            // comes before the [] on English, which would otherwise add an empty entry for the
            // missing key.
            if (!wordNames.count(key)) {
                errors.push_back(fmt::format("{}:1:1: text '{}' has no text id", file, key));
            } else if (english != catalogues.end() && english->second.contains(key) &&
                       placeholders(text) != placeholders(english->second[key])) {
                errors.push_back(
                    fmt::format("{}:1:1: text '{}' does not hold the placeholders of English", file, key));
            }
        }
    }
    if (english != catalogues.end()) {
        // This goes by the code's list of ids; the loop after it goes by the English texts and
        // asks the other catalogues for them.
        for (const auto& word : Varnel::kWordIDsNames) {
            if (!english->second.contains(std::to_string(static_cast<int>(word.id))))
                errors.push_back(fmt::format("{}:1:1: no text for {} ({})", english->first, word.name,
                                             static_cast<int>(word.id)));
        }
    }
    // Every language has a text for every text English has (else the player meets English in the middle of
    // the language), not an empty one, split into as many "|" parts as English (screens pick a part by
    // position).
    if (english != catalogues.end()) {
        for (const auto& [file, catalogue] : catalogues) {
            for (const auto& [key, englishText] : english->second.items()) {
                // A key that is no text id has no name to show and has been reported above; "?"
                // fills its place in the message.
                const auto name = wordNames.count(key) ? wordNames[key] : std::string_view("?");
                if (!catalogue.contains(key)) {
                    errors.push_back(fmt::format("{}:1:1: no text for {} ({})", file, name, key));
                    continue;
                }
                // The catalogue is const here, and [] on a const JSON object needs an existing
                // key; the test above makes sure of it.
                const auto& text = catalogue[key];
                if (!text.is_string() || !englishText.is_string()) continue;
                const std::string s = text.get<std::string>(), e = englishText.get<std::string>();
                // An empty translation is accepted where the English text is empty too. The parts
                // are compared by counting bars: "a|b|c" has two, so a translation with one bar
                // lacks a part and a screen asking for the third would find none.
                if (s.empty() && !e.empty())
                    errors.push_back(fmt::format("{}:1:1: the text for {} ({}) is empty", file, name, key));
                else if (std::count(s.begin(), s.end(), '|') != std::count(e.begin(), e.end(), '|'))
                    errors.push_back(
                        fmt::format("{}:1:1: text '{}' does not have the \"|\" parts of English", file, key));
            }
        }
    }
    CheckConfigChances(root / "Assets" / "GameMain" / "Configs" / "DefaultConfig.txt", errors);
    CheckDictionaryKeys(root / "Assets" / "GameMain", errors);
    // Cells whose text the player reads through the dictionary name a key of it (the other languages then
    // have it too): workshop and diver texts, and the stand-in ad's title of every placement the tables ask
    // an ad for. A workshop text may name a text id instead.
    Dictionaries dictionaries;
    // Reads just the English file: CheckDictionaryKeys has already compared the other languages
    // with it, so a key found here is known to be demanded of them.
    ReadDictionary(
        root / "Assets" / "GameMain" / "Localization" / "English" / "Dictionaries" / "Default.json",
        dictionaries);
    const auto englishDictionary = dictionaries.find("English");
    if (englishDictionary != dictionaries.end()) {
        const auto& keys = englishDictionary->second;
        // Holds the names of the text ids, while the outer map of the same name goes from number
        // to name; inside this block the set is the one in use.
        std::set<std::string_view> wordNames;
        for (const auto& word : Varnel::kWordIDsNames) wordNames.insert(word.name);
        struct DictionaryCell {
            const char* table;
            const char* column;
            // Put before the cell's text to form the key: a TaponId of X is looked up as
            // "Ad.Placement.X".
            const char* prefix;
            // Set for the two Workshop columns, whose cell may hold the name of a text id in place
            // of a dictionary key.
            bool textIdToo;
        };
        for (const DictionaryCell& d : {DictionaryCell{"Workshop", "Title", "", true},
                                        DictionaryCell{"Workshop", "Description", "", true},
                                        DictionaryCell{"WorkshopGroup", "Title", "", false},
                                        DictionaryCell{"Attribute", "Des", "", false},
                                        DictionaryCell{"ShopItem", "TaponId", "Ad.Placement.", false},
                                        DictionaryCell{"Chest", "TaponId", "Ad.Placement.", false}}) {
            checker.ForEach(d.table, d.column, [&](const Checker::Cell& c) {
                const std::string text = c.AsString();
                // An empty TaponId passes, whereas an empty text in the other columns goes on to
                // the lookup. The string_view makes this a comparison of characters; two const
                // char pointers would be compared by address.
                if (text.empty() && std::string_view(d.prefix) == "Ad.Placement.") return;  // no ad claim
                if (keys.count(d.prefix + text) || (d.textIdToo && wordNames.count(text))) return;
                checker.Fail(c, fmt::format("'{}{}' is no key of the dictionary{}", d.prefix, text,
                                            d.textIdToo ? " nor a text id" : ""));
            });
        }
    }
    return errors;
}

}  // namespace tablec
