#pragma once

#include <ostream>
#include <string>

// What this build of the game can make from content: the component types registered in the binary (a
// type whose registration the linker dropped is missing here), and the components a template gives.
class ComponentReport {
public:
    // Every registered component type name, one a line, sorted.
    static void ListTypes(std::ostream& out);
    // Every registered component type and the template fields it lists: "Type field field ...", a line each.
    static void ListFields(std::ostream& out);
    // Instantiates the template at the logical asset path under `contentRoot` and prints each object's
    // path and its component types. 0 when it loaded, 1 (the reader's error logged) when not.
    static int Instantiate(const std::string& contentRoot, const std::string& assetPath, std::ostream& out);
};
