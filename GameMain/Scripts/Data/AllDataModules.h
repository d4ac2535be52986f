#pragma once

#include <filesystem>
#include <functional>

class IDataManager;

namespace Varnel::Data {

// Every data module of the game started without the launcher (headless tools and tests): added to the data
// manager in kDataModuleOrder with the profile saving to `savePath`, initialised, preloaded (one `frame`
// call per frame until every module has its tables, at most `maxFrames`) and loaded.
class AllDataModules {
public:
    // False when some module's tables did not arrive in time; the modules are loaded all the same.
    static bool Load(IDataManager& manager, const std::filesystem::path& savePath,
                     const std::function<void()>& frame, int maxFrames = 300);
    // True once every module added to `manager` has its tables.
    static bool AllPreloaded(IDataManager& manager);
};

}  // namespace Varnel::Data
