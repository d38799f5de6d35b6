# Installs the build into a fresh prefix and checks that the command's
# documentation and its Chinese catalogue land where Debian looks for them,
# and that the installed command finds the catalogue from bin/.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}"
                        --prefix "${PREFIX}"
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(path
    bin/lorvane-sort
    lib/lorvane/Data/NameIndex1.txt
    share/man/man1/lorvane-sort.1
    share/man/zh_CN/man1/lorvane-sort.1
    share/locale/zh_CN/LC_MESSAGES/lorvane-sort.mo
    share/bash-completion/completions/lorvane-sort)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
execute_process(COMMAND env -i LANG=zh_CN.UTF-8
                        "${PREFIX}/bin/lorvane-sort" /nonexistent
                ERROR_VARIABLE said RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT said MATCHES "找不到这个文件")
  message(FATAL_ERROR "the installed command does not speak Chinese: "
                      "${status} ${said}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
