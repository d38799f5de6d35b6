# The program looks for its character order table in Data/ beside its
# executable, so every executable that sorts gets a copy there after linking.
set(LORVANE_TABLE_SOURCE "${PROJECT_SOURCE_DIR}/data/NameIndex1.txt")

function(lorvane_copy_table target)
  if(NOT EXISTS "${LORVANE_TABLE_SOURCE}")
    message(WARNING "No character order table at ${LORVANE_TABLE_SOURCE}")
    return()
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "$<TARGET_FILE_DIR:${target}>/Data"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${LORVANE_TABLE_SOURCE}"
            "$<TARGET_FILE_DIR:${target}>/Data/NameIndex1.txt"
    VERBATIM)
  # Relink-free edits of the table still reach Data/.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${LORVANE_TABLE_SOURCE}")
endfunction()
