# The system libraries. Each is wrapped by the engine; only GLM and fmt appear in our headers.

find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# Makes the target `system::<name>`. It carries no compile definitions, which would spoil the precompiled header.
function(find_system_library name)
  pkg_check_modules(${name} REQUIRED ${ARGN})
  add_library(system::${name} INTERFACE IMPORTED)
  target_include_directories(system::${name} INTERFACE ${${name}_INCLUDE_DIRS})
  target_link_libraries(system::${name} INTERFACE ${${name}_LINK_LIBRARIES})
endfunction()

find_system_library(fmt fmt)
find_system_library(wrapped sdl2 epoxy bullet tbb openal freetype2 stb)
find_system_library(gtest gmock gtest)
find_system_library(benchmark benchmark)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(system::wrapped INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourCrowd)
  find_library(${name}_LIBRARY ${name} REQUIRED)
  target_link_libraries(system::wrapped INTERFACE ${${name}_LIBRARY})
endforeach()

# The interface's typeface, which has Cyrillic.
find_file(FONT_FILE Comfortaa-Bold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/comfortaa comfortaa TTF REQUIRED)
