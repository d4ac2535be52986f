/*
 * Makes a weighted random choice by walking a running sum over the entries, which are read from
 * the component's JSON.
 */
#include "GameMain/Scripts/Sound/RandomSound.h"

#include <nlohmann/json.hpp>

#include "platform/core/Random.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/TemplateReader.h"

namespace Varnel {

PLAT_REGISTER_COMPONENT(RandomSound);

int RandomSound::TotalWeight() const {
    int total = 0;
    for (const WeightedSound& item : weightedItems) total += item.weight;
    return total;
}

// With weights 3 and 1 the total is 4: a draw of 2.9 gives the first entry, 3.0 the second, and
// 4.0 passes both and falls back to the first.
EnumSound RandomSound::PickFor(float r) const {
    if (weightedItems.empty()) return EnumSound::None;
    int sum = 0;
    for (const WeightedSound& item : weightedItems) {
        sum += item.weight;
        if (r < static_cast<float>(sum)) return item.sound;
    }
    return weightedItems.front().sound;
}

EnumSound RandomSound::GetRandomSound() const {
    return PickFor(plat::Random::Global().UniformInclusive(0.0f, static_cast<float>(TotalWeight())));
}

void RandomSound::Fields(plat::FieldVisitor& v) {
    v.Custom("weightedItems", [this](const nlohmann::json& value, plat::TemplateReader&) {
        if (!value.is_array()) return false;
        // Reading replaces the list instead of adding to it. A malformed entry stops with false,
        // and the entries read before it stay.
        weightedItems.clear();
        for (const auto& item : value) {
            if (!item.is_object() || !item.contains("sound") || !item["sound"].is_number_integer())
                return false;
            WeightedSound entry;
            entry.sound = static_cast<EnumSound>(item["sound"].get<int>());
            // An entry without a weight keeps the default of 1.
            if (item.contains("weight")) {
                if (!item["weight"].is_number_integer()) return false;
                entry.weight = item["weight"].get<int>();
            }
            weightedItems.push_back(entry);
        }
        return true;
    });
    Component::Fields(v);
}

}  // namespace Varnel
