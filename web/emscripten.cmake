# Settings of the WebAssembly build (emcmake), read before the libraries are defined.

# The header-only libraries come from Debian's packages here too. Their folders are seen through
# links of their own, so the WebAssembly compiler never looks into the desktop's /usr/include.
set(debian_headers ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${debian_headers})
foreach(folder nlohmann stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/deps installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${debian_headers}/${folder} SYMBOLIC)
endforeach()

add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${debian_headers})
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
set(STB_INCLUDE_DIR ${debian_headers}/stb)

# Exceptions are not caught here (emscripten's default): with catching on, every call that may
# throw goes out through JavaScript and back, which took four tenths of the frame time and made the
# hub's first frame twice as slow. The game throws on faults only; the page then stops, says so and
# offers to reload, with the progress stored up to the frame before.
add_compile_options(-Wno-unknown-warning-option)
# Its coroutines live in std::experimental; web/compat/coroutine names them in std.
add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>)

# The standard headers this toolchain lacks, ahead of its own.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/web/compat)
