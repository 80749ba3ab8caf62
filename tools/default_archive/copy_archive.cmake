# cmake -DSOURCE=... -DDEST=... -P copy_archive.cmake
# Puts the default archive into the game folder unless the folder holds an archive that did not
# come from here (a packaged one, copied in by hand): that one is left alone. "DEST.default"
# holds the SHA-256 of the last copy made here, so a file that differs from it is someone else's.
set(ours "")
if(EXISTS "${DEST}")
  file(SHA256 "${DEST}" present)
  if(EXISTS "${DEST}.default")
    file(READ "${DEST}.default" ours)
    string(STRIP "${ours}" ours)
  endif()
  # An empty marker comes from an earlier form of this script, which marked its copies only.
  if(NOT present STREQUAL ours AND NOT (EXISTS "${DEST}.default" AND ours STREQUAL ""))
    message(STATUS "Keeping ${DEST}: not the default archive")
    return()
  endif()
endif()
file(SHA256 "${SOURCE}" wanted)
if(NOT EXISTS "${DEST}" OR NOT present STREQUAL wanted)
  file(COPY_FILE "${SOURCE}" "${DEST}")
endif()
if(NOT ours STREQUAL wanted)
  file(WRITE "${DEST}.default" "${wanted}\n")
endif()
