# `format-check` fails when a C++ file of the project differs from what
# clang-format makes of it (.clang-format at the root); `format` rewrites
# them. Neither is part of the default build.
find_program(CLANG_FORMAT clang-format)
if(NOT CLANG_FORMAT)
  message(STATUS "No clang-format: the format-check target is not available")
  return()
endif()

set(format_dirs app bench cli core fuzz layout tests web)
set(format_globs)
foreach(dir IN LISTS format_dirs)
  list(APPEND format_globs "${PROJECT_SOURCE_DIR}/${dir}/*.cc"
                           "${PROJECT_SOURCE_DIR}/${dir}/*.h")
endforeach()
file(GLOB_RECURSE format_files CONFIGURE_DEPENDS ${format_globs})

add_custom_target(format-check
  COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${format_files}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  COMMENT "Checking the format of ${CMAKE_PROJECT_NAME}'s C++ files"
  VERBATIM)
add_custom_target(format
  COMMAND "${CLANG_FORMAT}" -i ${format_files}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
  VERBATIM)
