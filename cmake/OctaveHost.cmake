# GNU Octave as the MEX host.
#
# The plug-ins are loaded by Octave with RTLD_NOW|RTLD_GLOBAL, so every symbol but mexFunction is
# kept local: compiled hidden, and cut by a version script. The mx*/mex* functions are left
# undefined and bind to the host process when it loads the plug-in.

find_program(MKOCTFILE mkoctfile REQUIRED)
find_program(OCTAVE_CLI octave-cli REQUIRED)
execute_process(COMMAND ${MKOCTFILE} -p OCTINCLUDEDIR
  OUTPUT_VARIABLE OCTAVE_INCLUDE_DIR OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT EXISTS ${OCTAVE_INCLUDE_DIR}/mex.h)
  message(FATAL_ERROR "mex.h not found in ${OCTAVE_INCLUDE_DIR}: install liboctave-dev")
endif()

set(NW_HOST_SUFFIX ".mex")
set(NW_HOST_INCLUDE_DIRS ${OCTAVE_INCLUDE_DIR} ${OCTAVE_INCLUDE_DIR}/..)
set(NW_VERSION_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/mexFunction.map)

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# nw_host_plugin(<name> <sources...>): a loadable plug-in named <name><suffix> in NW_PLUGIN_DIR
# (or in the directory held by NW_PLUGIN_OUTPUT_DIR, where the caller sets it).
function(nw_host_plugin name)
  if(NOT NW_PLUGIN_OUTPUT_DIR)
    set(NW_PLUGIN_OUTPUT_DIR ${NW_PLUGIN_DIR})
  endif()
  add_library(${name} MODULE ${ARGN})
  target_link_libraries(${name} PRIVATE nwcore)
  set_target_properties(${name} PROPERTIES
    PREFIX "" SUFFIX ${NW_HOST_SUFFIX}
    LIBRARY_OUTPUT_DIRECTORY ${NW_PLUGIN_OUTPUT_DIR}
    LINK_DEPENDS ${NW_VERSION_SCRIPT})
  target_link_options(${name} PRIVATE
    -Wl,--version-script=${NW_VERSION_SCRIPT} -Wl,--exclude-libs,ALL -Wl,-Bsymbolic -Wl,-z,relro)
endfunction()

# The test runner: one octave-cli per test file. A sanitizer build preloads the ASan runtime,
# which must come first in the process.
set(NW_TEST_ENV "")
if(NW_SANITIZE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
    OUTPUT_VARIABLE NW_ASAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libubsan.so
    OUTPUT_VARIABLE NW_UBSAN_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(NW_TEST_ENV
    "LD_PRELOAD=${NW_ASAN_RUNTIME}:${NW_UBSAN_RUNTIME}"
    "ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:exitcode=86"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1")
endif()

# Outside the sanitizers, each test process runs under an address-space cap of 16 GiB (a soft
# limit, which the child sessions of the memory tests may set otherwise), so that no test can fill
# a large machine: calls that ask for more than any machine holds meet the cap, not the machine.
set(NW_TEST_LAUNCHER "")
if(NOT NW_SANITIZE)
  find_program(PRLIMIT prlimit REQUIRED)
  set(NW_TEST_LAUNCHER ${PRLIMIT} --as=17179869184:)
endif()

# nw_host_test(<name> <file> <path dirs...>): runs every %!test block of <file> in its own host
# process, which exits non-zero when a block fails.
function(nw_host_test name file)
  string(JOIN ":" path_arg ${ARGN})
  add_test(NAME ${name}
    COMMAND ${NW_TEST_LAUNCHER} ${OCTAVE_CLI} --no-gui --norc --no-history --quiet --path ${path_arg}
            --eval "exit(~test('${file}', 'quiet', stdout))")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${NW_TEST_ENV}" TIMEOUT 1200)
endfunction()
