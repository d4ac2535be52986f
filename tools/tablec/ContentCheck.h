#pragma once

#include <string>
#include <vector>

namespace tablec {

// Compiles every table source of `dir` and checks what the game joins or parses across them: asset,
// group, pool-parameter, entity and sound ids, card and skill names, reward strings and the "|" / "_"
// lists. Returns one "file:line:column: message" per fault.
std::vector<std::string> CheckContent(const std::string& dir);

}  // namespace tablec
