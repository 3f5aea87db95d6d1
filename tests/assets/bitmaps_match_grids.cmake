# Regenerates every bitmap into SCRATCH and compares it byte for byte with the
# one committed in ASSETS. Run with -D BMPGEN=... -D ASSETS=... -D SCRATCH=...

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
execute_process(COMMAND "${BMPGEN}" "${ASSETS}" "${SCRATCH}"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "The generator failed:\n${errors}")
endif()

file(GLOB made RELATIVE "${SCRATCH}" "${SCRATCH}/*.bmp")
file(GLOB kept RELATIVE "${ASSETS}" "${ASSETS}/*.bmp")
set(problems "")
foreach(name IN LISTS kept)
  if(NOT name IN_LIST made)
    string(APPEND problems "  ${name} is committed but no grid makes it\n")
  endif()
endforeach()
foreach(name IN LISTS made)
  if(NOT name IN_LIST kept)
    string(APPEND problems "  ${name} is made from a grid but is not committed\n")
    continue()
  endif()
  file(SHA256 "${SCRATCH}/${name}" fresh)
  file(SHA256 "${ASSETS}/${name}" committed)
  if(NOT fresh STREQUAL committed)
    string(APPEND problems "  ${name} differs from what its grid makes\n")
  endif()
endforeach()

if(problems)
  message(FATAL_ERROR "The committed bitmaps are out of date:\n${problems}"
    "Regenerate them with: cmake --build <build folder> --target cirrovane_regenerate_pictures")
endif()
list(LENGTH made count)
message(STATUS "${count} bitmaps match their grids")
