# On Windows every QtTest program runs twice: on Qt's offscreen platform, as everywhere, and on
# Qt's Windows platform, the one a Windows user gets. A run on an offscreen screen of a given
# size has no twin: the Windows platform's screen is the machine's own. The twins share one
# desktop, where one test's window would take the focus from another's: they run one at a time.
function(rotelia_add_windows_platform_twin name program environment)
  if(WIN32 AND NOT environment MATCHES "configfile=")
    add_test(NAME ${name}_windows_platform COMMAND ${program})
    set_tests_properties(${name}_windows_platform PROPERTIES ENVIRONMENT
      "${environment};QT_QPA_PLATFORM=windows" RESOURCE_LOCK windows_desktop LABELS windows)
  endif()
endfunction()

# Windows' display scaling at 125 % and 150 %, under Wine its LogPixels 120 and 144
# (tools/windows/wine_run.sh): the windows keep their size in twips and draw denser pictures.
function(rotelia_add_windows_display_scaling name)
  foreach(logpixels 120 144)
    rotelia_add_windows_platform_twin(${name}_logpixels_${logpixels} ${name}
      "${ROTELIA_TEST_ENVIRONMENT};ROTELIA_WINE_LOGPIXELS=${logpixels}")
  endforeach()
endfunction()
