# cmake -DMETAINFO=… -DVERSION=… -P release_version.cmake
# The AppStream metadata names the program's version as its newest release:
# the first <release> entry (AppStream lists them newest first) must be
# VERSION, the project's version that --version prints and the package
# carries, and no later entry may be newer than it.
file(READ "${METAINFO}" text)
string(REGEX MATCHALL "<release[^>]*version=\"[^\"]*\"" releases "${text}")
if(NOT releases)
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
set(versions)
foreach(release ${releases})
  string(REGEX REPLACE ".*version=\"([^\"]*)\"" "\\1" version "${release}")
  list(APPEND versions ${version})
endforeach()
list(GET versions 0 newest)
if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "${METAINFO}: newest release ${newest}, the project is ${VERSION}")
endif()
foreach(version ${versions})
  if(version VERSION_GREATER newest)
    message(FATAL_ERROR "${METAINFO}: release ${version} is listed after the newer ${newest}")
  endif()
endforeach()
message(STATUS "release ${newest} of ${versions}")
