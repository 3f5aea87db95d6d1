# Writes the site's service worker from its template: every file of the site
# with the first 16 digits of its SHA-256, which the worker checks each file
# it keeps against (enough to tell two builds apart, which is all it is for),
# and a version made from the whole sums and the template, so that the same
# sources give the same version and any change another.
# cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -P write_service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
file(SHA256 ${TEMPLATE} sums)
set(listed "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND sums "\n${sum} ${file}")
  if(listed)
    string(APPEND listed ",\n  ")
  else()
    string(APPEND listed "\n  ")
  endif()
  string(SUBSTRING ${sum} 0 16 short)
  string(APPEND listed "['${file}', '${short}']")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 CIRROVANE_SITE_VERSION)
set(CIRROVANE_SITE_FILES "${listed},\n")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
