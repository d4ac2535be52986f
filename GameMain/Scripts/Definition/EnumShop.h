#pragma once

namespace Varnel {

// The key of the profile's per-row claim counts: a Shop or ShopItem row id, kept as the number itself so
// that every row id of the tables is a valid key.
using EnumShop = int;

}  // namespace Varnel
