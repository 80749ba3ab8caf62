# cmake -DSOURCE=... -DDEST=... -P copy_archive.cmake
# Puts the default archive into the game folder, unless the folder holds an archive that did not
# come from here (a packaged one): that is left alone. "DEST.default" marks a copy made here.
if(EXISTS "${DEST}" AND NOT EXISTS "${DEST}.default")
  message(STATUS "Keeping ${DEST}: not the default archive")
  return()
endif()
file(COPY_FILE "${SOURCE}" "${DEST}" ONLY_IF_DIFFERENT)
file(TOUCH "${DEST}.default")
