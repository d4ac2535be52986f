/*
 * Turns a quality into a frame name. Both methods hand their own table to Pick, which checks the
 * range and logs the goods id on a miss.
 */
#include "GameMain/Scripts/Data/Goods/GoodsData.h"

#include <array>

#include "platform/core/Log.h"

namespace Varnel::Data {

namespace {

// The order carries the meaning: quality 1 reads index 0, zb_huikuang, and quality 6 reads index
// 5, zb_hongkuang.
const std::array<const char*, 6> kQualityIcons = {"zb_huikuang", "zb_lvkuang",  "zb_lankuang",
                                                  "zb_zikuang",  "zb_jinkuang", "zb_hongkuang"};
const std::array<const char*, 6> kQualityTypeIcons = {"zb_huikuang_liu", "zb_lvkuang_liu",
                                                      "zb_lankuang_liu", "zb_zikuang_liu",
                                                      "zb_jinkuang_liu", "zb_hongkuang_liu"};

std::string Pick(const std::array<const char*, 6>& icons, int quality, int goodsId) {
    if (quality < 1 || quality > 6) {
        plat::Console::LogError("Goods {}: quality {} has no frame (1 to 6).", goodsId, quality);
        return {};
    }
    return icons[quality - 1];
}

}  // namespace

// Uses the quality passed in, not the row's own Quality().
std::string GoodsData::QualityIcon(int quality) const {
    return Pick(kQualityIcons, quality, Id());
}

std::string GoodsData::QualityTypeIcon(int quality) const {
    return Pick(kQualityTypeIcons, quality, Id());
}

}  // namespace Varnel::Data
