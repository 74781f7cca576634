set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Line tables are enough for the sanitizers' traces, and much faster to write than full debug information.
set(CMAKE_CXX_FLAGS_DEBUG "-Og -g1 -D_GLIBCXX_ASSERTIONS")
# Each function in a section of its own, so that the linker can drop those that nothing calls. Folding those
# that compile alike would save more, but callbacks are told apart by their methods' addresses.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG -ffunction-sections -fdata-sections")

add_compile_options(-Wall -Wextra -Werror -Wnon-virtual-dtor -Wno-missing-field-initializers)
# g++ 12 reports these inside the standard library's own inlined code when it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(SANITIZERS)
  add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SANITIZERS})
  # Every test is a process, so starting must be cheap. UBSan leaves a record at each of its checks; fencing each
  # record as a global and relocating it would cost a second and half a gigabyte at every start.
  add_compile_options(--param=asan-globals=0 -fno-pie)
  add_link_options(-no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache keep precompiled headers, and share its results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-fpch-preprocess)
  endif()
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold $<$<CONFIG:Release>:-Wl,--gc-sections>)
endif()

# Thin archives only list their objects, so a change to one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

# The fuzz targets (tests/fuzz) need clang's libFuzzer. Everything they link is then built with its coverage
# hooks, so such a build folder serves only them: see tools/scripts/fuzz.sh.
option(FUZZING "Build the fuzz targets with clang's libFuzzer, ASan and UBSan" OFF)
if(FUZZING)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FUZZING needs clang++: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
