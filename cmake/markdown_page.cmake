# Turns one Markdown document into a page a browser opens and prints on its own: cmark-gfm, the
# reference implementation of the Markdown that the repository's documents are written in,
# writes the body; this script gives it a title, the print stylesheet (inline, so the page
# needs no other file but its pictures) and a <section> for each second-level heading, so that
# the stylesheet can treat a section as a whole. Links to the other documents are made links to
# their pages, and every picture must be in PICTURES_DIR. A task's lesson,
# "**Lección:** `rotelia=1&...`", becomes a link to the web page at WEB_URL that opens on it, with
# the QR code of that link, made by qrencode, for a phone or a Chromebook to scan; without an
# address, the lesson's text and the code of the text alone.
# Usage: cmake -DCMARK_GFM=... -DQRENCODE=... -DINPUT=x.md -DOUTPUT=x.html -DSTYLESHEET=page.css
#   -DPICTURES_DIR=... -DPAGE_KIND=guide|worksheet|key [-DWEB_URL=https://...] -P markdown_page.cmake
foreach(variable CMARK_GFM QRENCODE INPUT OUTPUT STYLESHEET PICTURES_DIR PAGE_KIND)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "markdown_page.cmake: ${variable} is not given")
  endif()
endforeach()

execute_process(COMMAND ${CMARK_GFM} --validate-utf8 --extension table ${INPUT}
  OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${INPUT}")
endif()

if(NOT body MATCHES "<h1>([^<]+)</h1>")
  message(FATAL_ERROR "${INPUT} has no first-level heading to be the page's title")
endif()
set(title "${CMAKE_MATCH_1}")

string(REGEX MATCHALL "<img src=\"[^\"]+\"" pictures "${body}")
foreach(picture IN LISTS pictures)
  string(REGEX REPLACE "^<img src=\"(.*)\"$" "\\1" picture "${picture}")
  if(NOT EXISTS "${PICTURES_DIR}/${picture}")
    message(FATAL_ERROR "${INPUT} shows ${picture}, which is not in ${PICTURES_DIR}")
  endif()
endforeach()

string(REGEX REPLACE "href=\"([a-z-]+)\\.md\"" "href=\"\\1.html\"" body "${body}")

# Paragraph by paragraph, never as a CMake list: a lesson's "&amp;" holds the list separator.
set(rest "${body}")
set(body "")
while(rest MATCHES "<p><strong>Lección:</strong> <code>(rotelia=[^<]*)</code></p>")
  set(paragraph "${CMAKE_MATCH_0}")
  set(shown "${CMAKE_MATCH_1}")
  string(FIND "${rest}" "${paragraph}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${paragraph}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)

  string(REPLACE "&amp;" "&" lesson "${shown}")
  if(WEB_URL)
    set(target "${WEB_URL}#${lesson}")
  else()
    set(target "${lesson}")
  endif()
  execute_process(COMMAND ${QRENCODE} -t SVG --inline --svg-path -l M -m 4 -o - "${target}"
    OUTPUT_VARIABLE code RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "qrencode failed on the lesson ${lesson} of ${INPUT}")
  endif()
  # Sized by the stylesheet; several on one page, so none carries an id.
  string(REGEX REPLACE "<!--[^>]*-->[ \t\n]*" "" code "${code}")
  string(REPLACE " id=\"QRcode\"" "" code "${code}")
  string(REGEX REPLACE "<svg width=\"[^\"]*\" height=\"[^\"]*\""
    "<svg class=\"qr\" role=\"img\" aria-label=\"Código QR de la lección\"" code "${code}")
  string(STRIP "${code}" code)
  if(WEB_URL)
    string(REPLACE "&" "&amp;" href "${target}")
    set(link "<a href=\"${href}\"><code>${shown}</code></a>")
  else()
    set(link "<code>${shown}</code>")
  endif()
  string(APPEND body "${before}<p class=\"leccion\">${code}<strong>Lección:</strong> ${link}</p>")
endwhile()
string(APPEND body "${rest}")
string(REPLACE "<h2" "</section>\n<section>\n<h2" body "${body}")
file(READ ${STYLESHEET} style)
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"es\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<style>
${style}</style>
</head>
<body class=\"${PAGE_KIND}\">
<section>
${body}</section>
</body>
</html>
")
