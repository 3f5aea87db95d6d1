# The hardening every Debian package gets, for the release-type builds: a
# stack protector, stack clash and control-flow protection, fortified libc
# calls, a position-independent program and relocations made read-only at
# start. The sanitizer and fuzzing builds are left alone: they check memory
# themselves, and fortified calls would hide faults from them. A debug build
# has no optimisation for _FORTIFY_SOURCE to work with.
option(CIRROVANE_HARDENING
  "Harden release-type builds (off: to measure its cost, or where the packager's flags do)" ON)
# WebAssembly keeps its call stack and its code apart from the memory a
# program can write, and its linker knows none of these flags.
if(NOT CIRROVANE_HARDENING OR CIRROVANE_SANITIZE OR CIRROVANE_FUZZ OR EMSCRIPTEN)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(cirrovane_hardening)
# Not every compiler and target knows every flag (-fcf-protection is x86 only).
foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "CIRROVANE_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    list(APPEND cirrovane_hardening ${flag})
  endif()
endforeach()

# A compiler that fortifies by itself, or packager's flags that already ask
# for it, would warn about a second definition, and warnings are errors in CI.
set(CMAKE_REQUIRED_FLAGS -O2)
check_cxx_source_compiles([[
#ifndef _FORTIFY_SOURCE
#error not fortified
#endif
int main() {}
]] CIRROVANE_FORTIFIED_BY_COMPILER)
unset(CMAKE_REQUIRED_FLAGS)
if(NOT CIRROVANE_FORTIFIED_BY_COMPILER)
  list(APPEND cirrovane_hardening -D_FORTIFY_SOURCE=2)
endif()

set(cirrovane_release_configs Release,RelWithDebInfo,MinSizeRel)
add_compile_options("$<$<CONFIG:${cirrovane_release_configs}>:${cirrovane_hardening}>")
add_link_options("$<$<CONFIG:${cirrovane_release_configs}>:LINKER:-z,relro,-z,now>")
