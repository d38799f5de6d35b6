# Installed layout: the programs live with their character order table in
# lib/lorvane, where they look for Data/ beside themselves; bin/ holds links
# to them.
include_guard(GLOBAL)

function(lorvane_install_program target)
  set(LORVANE_INSTALL_PKGDIR lib/lorvane)
  install(TARGETS ${target} RUNTIME DESTINATION ${LORVANE_INSTALL_PKGDIR})
  install(CODE "
    set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${target}\")
    message(STATUS \"Installing: \${link}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(CREATE_LINK \"../${LORVANE_INSTALL_PKGDIR}/${target}\" \"\${link}\" SYMBOLIC)
  ")
  get_property(table_installed GLOBAL PROPERTY LORVANE_TABLE_INSTALLED)
  if(NOT table_installed)
    install(FILES "${LORVANE_TABLE_SOURCE}"
            DESTINATION ${LORVANE_INSTALL_PKGDIR}/Data)
    set_property(GLOBAL PROPERTY LORVANE_TABLE_INSTALLED TRUE)
  endif()
endfunction()
