# Shared target helpers: warnings, sanitizers and the per-folder libraries and test programs.

function(hueloo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(HUELOO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(HUELOO_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  # Coverage feedback from the libraries too, not only from the fuzz programs; the other programs
  # of the build run with the sanitizers' empty coverage hooks.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Leaves the given files (absolute paths) out of every library and test program made below, for
# the parts of a folder that need an optional package the build goes without.
function(hueloo_leave_out)
  set_property(GLOBAL APPEND PROPERTY HUELOO_LEFT_OUT ${ARGN})
endfunction()

function(hueloo_drop_left_out sources_var)
  get_property(left_out GLOBAL PROPERTY HUELOO_LEFT_OUT)
  set(sources ${${sources_var}})
  if(left_out AND sources)
    list(REMOVE_ITEM sources ${left_out})
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()

# A static library made of every source below DIR (C++ files and Qt resource files).
function(hueloo_library name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  hueloo_drop_left_out(sources)
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  # Each library has an include root of its own that holds only its folder, so a file sees the
  # headers of the libraries it links and no others: an include against the direction of the
  # dependencies fails to compile.
  get_filename_component(folder ${dir} NAME)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${dir} ${root}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  hueloo_warnings(${name})
endfunction()

# One GoogleTest program made of every test source below DIR; ctest runs each test case.
function(hueloo_tests name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  hueloo_drop_left_out(sources)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} hueloo_testsupport GTest::gtest GTest::gmock)
  hueloo_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# One Google Benchmark program from the given sources.
function(hueloo_bench name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE hueloo_stage benchmark::benchmark)
  hueloo_warnings(${name})
endfunction()
