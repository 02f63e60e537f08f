# Turns one Markdown page of the manual into an HTML page:
#   cmake -DCMARK_GFM=... -DSOURCE=page.md -DTEMPLATE=page.htm.in -DOUTPUT=page.htm -P make_page.cmake
# Links between the Markdown pages (name.md) become links between the HTML pages (name.htm);
# the front page manual.md is the table of contents toc.htm.
execute_process(COMMAND ${CMARK_GFM} --extension table --validate-utf8 ${SOURCE}
    OUTPUT_VARIABLE BODY RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmark-gfm could not convert ${SOURCE}")
endif()
string(REGEX REPLACE "href=\"manual\\.md" "href=\"toc.md" BODY "${BODY}")
string(REGEX REPLACE "href=\"([A-Za-z0-9_-]+)\\.md" "href=\"\\1.htm" BODY "${BODY}")

# The page's title is its first heading.
file(STRINGS ${SOURCE} heading REGEX "^# " LIMIT_COUNT 1)
string(REGEX REPLACE "^# +" "" TITLE "${heading}")
string(REPLACE "&" "&amp;" TITLE "${TITLE}")
string(REPLACE "<" "&lt;" TITLE "${TITLE}")
if(TITLE STREQUAL "")
    message(FATAL_ERROR "${SOURCE} has no heading")
endif()
get_filename_component(name ${OUTPUT} NAME)
if(name STREQUAL "toc.htm")
    set(NAVIGATION "")
else()
    set(NAVIGATION "<nav><a href=\"toc.htm\">Contents</a></nav>")
endif()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
