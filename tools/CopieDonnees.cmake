# cmake -DSOURCE=dir -DDESTINATION=dir -DEXCLU=subfolder -P CopieDonnees.cmake
# Copies the files of SOURCE into DESTINATION, keeping sub-folders, except the sub-folder EXCLU.
file(GLOB_RECURSE fichiers LIST_DIRECTORIES false RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(relatif IN LISTS fichiers)
  if(relatif MATCHES "^${EXCLU}/")
    continue()
  endif()
  get_filename_component(dossier "${DESTINATION}/${relatif}" DIRECTORY)
  file(MAKE_DIRECTORY "${dossier}")
  file(COPY_FILE "${SOURCE}/${relatif}" "${DESTINATION}/${relatif}" ONLY_IF_DIFFERENT)
endforeach()
