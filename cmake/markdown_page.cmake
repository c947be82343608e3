# Turns one Markdown document into a page a browser opens and prints on its own: cmark-gfm, the
# reference implementation of the Markdown that the repository's documents are written in,
# writes the body; this script gives it a title, the print stylesheet (inline, so the page
# needs no other file but its pictures) and a <section> for each second-level heading, so that
# the stylesheet can treat a section as a whole. Links to the other documents are made links to
# their pages, and every picture must be in PICTURES_DIR.
# Usage: cmake -DCMARK_GFM=... -DINPUT=x.md -DOUTPUT=x.html -DSTYLESHEET=page.css
#   -DPICTURES_DIR=... -DPAGE_KIND=guide|worksheet|key -P markdown_page.cmake
foreach(variable CMARK_GFM INPUT OUTPUT STYLESHEET PICTURES_DIR PAGE_KIND)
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
