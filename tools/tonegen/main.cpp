// Writes the placeholder sounds into the staged content: a short tone for every ".wav" the asset-path
// table names (column 3), each at its own pitch. The tones are not committed; the build makes them.
//
//     tonegen <AssetsPath.txt> <content root>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t')) cells.push_back(cell);
    return cells;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// Mono 16-bit PCM at 22050 Hz: a sine with a quick attack and a linear fade.
bool WriteTone(const fs::path& path, double seconds, double frequency) {
    constexpr int kRate = 22050;
    const int frames = static_cast<int>(kRate * seconds);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (int n = 0; n < frames; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double envelope = std::min(1.0, t * 40) * std::max(0.0, 1 - t / seconds);
        const auto sample = static_cast<std::int16_t>(9000 * envelope * std::sin(2 * M_PI * frequency * t));
        PutLe(out, static_cast<std::uint16_t>(sample), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tonegen <AssetsPath.txt> <content root>\n";
        return 2;
    }
    std::ifstream table(argv[1]);
    if (!table) {
        std::cerr << "tonegen: can not read " << argv[1] << "\n";
        return 1;
    }
    std::set<std::string> sounds;  // sorted, so each sound keeps its pitch from build to build
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells = SplitTabs(line);
        if (cells.size() > 3 && (cells[3].ends_with(".wav") || cells[3].ends_with(".mp3")))
            sounds.insert(cells[3]);
    }
    const fs::path root = argv[2];
    int k = 0;
    // The music (".mp3") is committed: no encoder here. It keeps its place in the pitch order.
    for (const std::string& sound : sounds) {
        if (!sound.ends_with(".wav")) {
            ++k;
            continue;
        }
        if (sound.find("..") != std::string::npos || sound.front() == '/') {
            std::cerr << "tonegen: " << sound << " is not a path inside the content\n";
            return 1;
        }
        if (!WriteTone(root / sound, 0.18, 330 + 37 * (k % 17))) {
            std::cerr << "tonegen: can not write " << (root / sound) << "\n";
            return 1;
        }
        ++k;
    }
    return 0;
}
