# Writes the site's service worker from its template: the list of every file
# of the site, and a version that changes whenever any of them does.
# cmake -DSITE=<folder> -DTEMPLATE=<sw.js.in> -P write_service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(sums "")
set(listed "'./'")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND sums "${sum} ${file}\n")
  string(APPEND listed ", '${file}'")
endforeach()
string(SHA256 version "${sums}")
string(SUBSTRING ${version} 0 16 CIRROVANE_SITE_VERSION)
set(CIRROVANE_SITE_FILES "${listed}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
