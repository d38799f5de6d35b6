# Extracts the messages of lorvane-sort's sources afresh and checks them
# against po/: zh_CN.po translates each one (neither missing, empty nor
# fuzzy), and lorvane-sort.pot lists exactly them.
#   cmake -DXGETTEXT=... -DMSGCMP=... -DXGETTEXT_ARGS=a|b|... -DPO_DIR=...
#         -DWORK_DIR=... -P po_check.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" args "${XGETTEXT_ARGS}")
set(fresh "${WORK_DIR}/lorvane-sort.fresh.pot")
execute_process(COMMAND "${XGETTEXT}" ${args} "--output=${fresh}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed: ${status}")
endif()
# msgcmp DEF REF: every message of REF is in DEF; untranslated and fuzzy
# ones count as missing unless --use-untranslated.
foreach(pair
    "${PO_DIR}/zh_CN.po|${fresh}|"
    "${PO_DIR}/lorvane-sort.pot|${fresh}|--use-untranslated"
    "${fresh}|${PO_DIR}/lorvane-sort.pot|--use-untranslated")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 def)
  list(GET pair 1 ref)
  list(GET pair 2 flag)
  execute_process(COMMAND "${MSGCMP}" ${flag} "${def}" "${ref}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${def} lacks messages of ${ref}: run "
            "cmake --build --preset dev --target update-po and translate")
  endif()
endforeach()
