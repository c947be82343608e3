# What the title window shows of the school that builds the program: the institution and its
# department, the author, and the logo. All three are compiled in; the program reads no files.
#   cmake -S . -B build -DROTELIA_INSTITUTION="Liceo N.º 5\nDepartamento de Ciencias" \
#     -DROTELIA_AUTHOR="Prof. Ana Pérez" -DROTELIA_LOGO=/ruta/al/logo.gif
# A "\n" in the institution starts a new line.
set(default_institution "Proyecto Rotelia\\nSoftware libre para la física")
set(default_author "Equipo de Rotelia")
set(default_logo "${PROJECT_SOURCE_DIR}/assets/logo.gif")
set(ROTELIA_INSTITUTION "${default_institution}"
  CACHE STRING "Institution and department shown on the title window; \\n starts a new line")
set(ROTELIA_AUTHOR "${default_author}" CACHE STRING "Author shown on the title window")
set(ROTELIA_LOGO "${default_logo}"
  CACHE FILEPATH "GIF or PNG picture shown, stretched to its box, on the title window")
if(ROTELIA_INSTITUTION STREQUAL default_institution AND ROTELIA_AUTHOR STREQUAL default_author
   AND ROTELIA_LOGO STREQUAL default_logo)
  set(ROTELIA_DEFAULT_BRANDING ON)
  set(ROTELIA_DEFAULT_BRANDING_CXX true)
else()
  set(ROTELIA_DEFAULT_BRANDING OFF)
  set(ROTELIA_DEFAULT_BRANDING_CXX false)
endif()

get_filename_component(ROTELIA_LOGO_FILE "${ROTELIA_LOGO}" ABSOLUTE)
if(NOT EXISTS "${ROTELIA_LOGO_FILE}" OR IS_DIRECTORY "${ROTELIA_LOGO_FILE}")
  message(FATAL_ERROR "ROTELIA_LOGO: there is no picture file at ${ROTELIA_LOGO_FILE}")
endif()
file(READ "${ROTELIA_LOGO_FILE}" logo_signature LIMIT 8 HEX)
# "GIF87a" or "GIF89a", or PNG's eight bytes.
if(NOT logo_signature MATCHES "^47494638(37|39)61" AND NOT logo_signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "ROTELIA_LOGO: ${ROTELIA_LOGO_FILE} is not a GIF or PNG picture")
endif()

# A text as the body of a C++ string literal: backslashes and quotes escaped, a "\n" or a real
# line break kept as a line break.
function(rotelia_string_literal variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\\\\n" "\\n" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
rotelia_string_literal(ROTELIA_INSTITUTION_LITERAL "${ROTELIA_INSTITUTION}")
rotelia_string_literal(ROTELIA_AUTHOR_LITERAL "${ROTELIA_AUTHOR}")

# The address of the school's copy of the web page (tools/web.sh), which a lesson's link opens:
# "Copiar enlace de la lección" puts it on the clipboard with the set-up as its fragment, and
# the worksheet's and the guide's tasks link to it, with a QR code on the printed page. Without
# one, a lesson is copied, and printed, as its text alone.
#   cmake -S . -B build -DROTELIA_WEB_URL=https://escuela.example/fisica/rotelia/
set(ROTELIA_WEB_URL "" CACHE STRING
  "Web address of the page a lesson's link opens; empty: a lesson is copied as its text alone")
if(ROTELIA_WEB_URL AND NOT ROTELIA_WEB_URL MATCHES "^https?://[-A-Za-z0-9._~:/?@!&'()*+,;=%]+$")
  message(FATAL_ERROR "ROTELIA_WEB_URL: \"${ROTELIA_WEB_URL}\" is not a web address a lesson "
    "can follow: it must start with http:// or https:// and hold only the characters of an "
    "address, with no space, quote or \"#\" (a character outside ASCII written as %XX)")
endif()
