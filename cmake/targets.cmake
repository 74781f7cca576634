set(PRECOMPILED_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set>
  <utility> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE libraries)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})

# Sets `result` to every .cpp file below the given folders.
function(sources_in result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# Compiles `target` with the shared flags and the precompiled header, and links it to the targets that follow.
function(configure_target target)
  target_link_libraries(${target} PUBLIC libraries ${ARGN})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()
