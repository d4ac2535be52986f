#pragma once

namespace Varnel {

// One entry of an id list's name table: the id and its member name, as the list file declares them.
template <class E>
struct IdName {
    E id;
    const char* name;
};

}  // namespace Varnel
