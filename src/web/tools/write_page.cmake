# Writes the page from its template with its style and its script inside it.
# cmake -DPAGE=<index.html.in> -DSTYLE=<cirrovane.css> -DSCRIPT=<cirrovane.js>
#       -DOUTPUT=<index.html> -P write_page.cmake
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${SCRIPT} script)
if(script MATCHES "</script")
  message(FATAL_ERROR "${SCRIPT} would end the page's script early")
endif()
string(REPLACE "@CIRROVANE_STYLE@" "${style}" page "${page}")
string(REPLACE "@CIRROVANE_SCRIPT@" "${script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
