#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(VARNEL_SOURCE_DIR) / "Assets" / "GameMain";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::unique_ptr<plat::SpriteAtlas> Atlas(const std::string& name) {
    return plat::SpriteAtlas::Parse(ReadFile(kAssets / "Res" / "Atlas" / (name + ".spriteatlas")), name);
}

// The rows of a design table as column name -> cell.
std::vector<std::map<std::string, std::string>> Rows(const std::string& table) {
    std::ifstream in(kAssets / "DataTables" / (table + ".txt"));
    std::vector<std::string> columns;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    int headerLine = 0;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (!line.empty() && line[0] == '#') {
            if (++headerLine == 2) columns = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        for (std::size_t i = 1; i < cells.size() && i < columns.size(); ++i) row[columns[i]] = cells[i];
        if (!row.empty()) rows.push_back(row);
    }
    return rows;
}

// How an icon looks: the colour of its shape, its pictogram, its label and the parts of its drawn picture.
using Look = std::tuple<std::uint32_t, plat::Sprite::Pictogram, std::string, std::string>;
Look LookOf(const plat::Sprite& s) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f + 0.5f); };
    auto rgba = [&](const plat::Color& c) {
        return std::to_string(byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a));
    };
    std::string parts;
    for (const plat::Sprite::Part& p : s.parts) {
        parts += std::to_string(static_cast<int>(p.shape)) + (p.flip ? "v" : "^") + rgba(p.color) + "/" +
                 rgba(p.color2);
        for (float v : {p.box.x, p.box.y, p.box.width, p.box.height}) parts += "," + std::to_string(v);
        parts += ";";
    }
    return {byte(s.color.r) << 16 | byte(s.color.g) << 8 | byte(s.color.b), s.pictogram, s.label, parts};
}

// The outline of a drawn picture: its parts' shapes and boxes, without their colours.
std::string OutlineOf(const plat::Sprite& s) {
    std::string outline;
    for (const plat::Sprite::Part& p : s.parts) {
        outline += std::to_string(static_cast<int>(p.shape)) + (p.flip ? "v" : "^");
        for (float v : {p.box.x, p.box.y, p.box.width, p.box.height}) outline += "," + std::to_string(v);
        outline += ";";
    }
    return outline;
}

// A picture rather than an abbreviation: a drawn picture, a pictogram or a symbol, no letters.
bool IsPictureIcon(const plat::Sprite& s) {
    static const std::regex letters("[A-Za-z]");
    return (s.pictogram != plat::Sprite::Pictogram::None || !s.label.empty() || !s.parts.empty()) &&
           !std::regex_search(s.label, letters);
}

}  // namespace

// Every pictogram an atlas names is one the drawer knows.
TEST(IconAtlases, EveryPictogramNameIsKnown) {
    int named = 0;
    for (const auto& file : fs::directory_iterator(kAssets / "Res" / "Atlas")) {
        if (file.path().extension() != ".spriteatlas") continue;
        const std::string text = ReadFile(file.path());
        auto atlas = plat::SpriteAtlas::Parse(text, file.path().filename().string());
        ASSERT_NE(atlas, nullptr) << file.path();
        std::smatch m;
        static const std::regex sprite("\"name\": \"([^\"]+)\"[^{}]*\"pictogram\":");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), sprite); it != std::sregex_iterator();
             ++it) {
            ++named;
            const plat::Sprite* s = atlas->GetSprite((*it)[1].str());
            ASSERT_NE(s, nullptr) << (*it)[1];
            EXPECT_NE(s->pictogram, plat::Sprite::Pictogram::None)
                << file.path().filename() << " " << (*it)[1];
        }
    }
    EXPECT_GE(named, 5);  // the pictograms left beside the drawn pictures
}

// Card icons in both atlases that show them (battle and hero screens): a picture each, and cards of
// different kinds (the name without its amount: ATTACK_15 and ATTACK_30 are one kind) never look alike.
TEST(IconAtlases, CardsOfDifferentKindsHaveDifferentPictures) {
    for (const char* atlasName : {"Icons", "CardSkillIcon"}) {
        SCOPED_TRACE(atlasName);
        auto atlas = Atlas(atlasName);
        ASSERT_NE(atlas, nullptr);
        std::map<Look, std::string> kindOfLook;
        for (auto& row : Rows("Card")) {
            const plat::Sprite* s = atlas->GetSprite(row["Icon"]);
            ASSERT_NE(s, nullptr) << row["Icon"];
            EXPECT_TRUE(IsPictureIcon(*s)) << row["Icon"] << " shows '" << s->label << "'";
            const std::string kind = std::regex_replace(row["Name"], std::regex("(_[0-9]+)+$"), "");
            auto [it, fresh] = kindOfLook.emplace(LookOf(*s), kind);
            EXPECT_TRUE(fresh || it->second == kind)
                << row["Name"] << " looks like a " << it->second << " card";
        }
    }
}

// Equipment and its blueprints show the piece they make: one drawn outline per part, the same for every set
// (the sets differ in their colours); blueprints on their own colour.
TEST(IconAtlases, EquipmentAndBlueprintsShowTheirPart) {
    auto atlas = Atlas("Equip");
    ASSERT_NE(atlas, nullptr);
    std::map<std::string, std::string> outlineOfPart;
    std::map<std::string, std::string> partOfOutline;
    for (auto& row : Rows("Equip")) {
        const plat::Sprite* s = atlas->GetSprite(row["Icon"]);
        ASSERT_NE(s, nullptr) << row["Icon"];
        EXPECT_TRUE(IsPictureIcon(*s)) << row["Icon"];
        EXPECT_FALSE(s->parts.empty()) << row["Icon"] << " is no drawn picture";
        const std::string outline = OutlineOf(*s);
        auto [p, freshPart] = outlineOfPart.emplace(row["Part"], outline);
        EXPECT_EQ(p->second, outline) << row["Icon"] << " is a " << row["Part"];
        auto [q, freshOutline] = partOfOutline.emplace(outline, row["Part"]);
        EXPECT_EQ(q->second, row["Part"]) << row["Icon"];
    }
    EXPECT_EQ(outlineOfPart.size(), 6u);
    std::set<Look> looks;
    for (int part = 1; part <= 6; ++part) {
        const plat::Sprite* s = atlas->GetSprite("ui_equip_bluePrint_" + std::to_string(part));
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(IsPictureIcon(*s)) << part;
        looks.insert(LookOf(*s));
    }
    EXPECT_EQ(looks.size(), 6u);
}

// Hero skills: a picture each, and the six skills of a hero tell apart.
TEST(IconAtlases, HeroSkillsHaveDifferentPictures) {
    auto atlas = Atlas("Icons");
    ASSERT_NE(atlas, nullptr);
    std::map<std::string, std::set<Look>> looksOfHero;
    std::map<std::string, int> skillsOfHero;
    for (auto& row : Rows("Skill")) {
        const plat::Sprite* s = atlas->GetSprite(row["Icon"]);
        ASSERT_NE(s, nullptr) << row["Icon"];
        EXPECT_TRUE(IsPictureIcon(*s)) << row["Icon"] << " shows '" << s->label << "'";
        looksOfHero[row["Chara"]].insert(LookOf(*s));
        ++skillsOfHero[row["Chara"]];
    }
    for (auto& [hero, count] : skillsOfHero)
        EXPECT_EQ(looksOfHero[hero].size(), static_cast<std::size_t>(count)) << hero;
}

// A priced daily deal shows its discount badge whatever the percent (a free one shows none): every priced
// deal is authored with a discount, so no deal advertises "0% OFF".
TEST(DailyDealsContent, EveryPricedDealHasADiscount) {
    int priced = 0;
    for (auto& row : Rows("DailyShop")) {
        bool anyPrice = false;
        std::stringstream prices(row["TotalPrice"]);
        for (std::string price; std::getline(prices, price, '|');) anyPrice |= std::stoi(price) > 0;
        if (!anyPrice) continue;
        ++priced;
        EXPECT_GT(std::stoi(row["Discount"]), 0) << "deal " << row["Id"];
        EXPECT_LT(std::stoi(row["Discount"]), 100) << "deal " << row["Id"];
    }
    EXPECT_GT(priced, 5);
}
