find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
# libcurl is opened when the first transfer starts (engine/host/posix/curl_library.h), so only its headers are used.
pkg_check_modules(Curl REQUIRED libcurl)

# What every target of ours is compiled with. One set of flags lets them all share one precompiled header.
add_library(libraries INTERFACE)
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src ${Curl_INCLUDE_DIRS})
target_compile_definitions(libraries INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(libraries INTERFACE
  fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads
  PkgConfig::Devices PkgConfig::Fonts ${CMAKE_DL_LIBS})
