#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// A failed host call: an unknown class or method, or arguments the method does not take.
class HostException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace plat
