# The save loader needs the profile record and the serialiser, not the rest of the game.
target_sources(${target} PRIVATE
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/ProfileSaveFile.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/UserData.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/Equipment.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/Guid.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/ShopItemInfoBase.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Data/Player/ShopChestInfo.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Utility/BIorF.cpp
    ${CMAKE_SOURCE_DIR}/GameMain/Scripts/Utility/TimeUtility.cpp)
target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/GameMain/Scripts)
target_link_libraries(${target} PRIVATE platform_serial platform_core)
