#pragma once

#include <string>

namespace Varnel::Data {

// Random identities (32 lower-case hex digits as 8-4-4-4-12). Drawn from the system's entropy, not the
// game's seeded random source: a seeded run must not hand out the ids of an earlier run again.
class Guid {
public:
    static std::string NewText();
};

}  // namespace Varnel::Data
