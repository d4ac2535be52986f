#pragma once

namespace Varnel::Data {

// Card quality as the Qulity cell holds it (there is no 3).
enum class Quality : int { Common = 0, Rare = 1, Epic = 2, Legendary = 4 };

// Card types as the Type cell names them.
enum class CardType : int { Common = 0, Ball = 1, Advance = 2, Unique = 3, Ultimate = 4 };

}  // namespace Varnel::Data
