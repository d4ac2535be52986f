#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// Thrown for programming errors only (a missing table, an invalid handler); bad data is logged instead.
class FrameworkException : public std::runtime_error {
public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace plat
