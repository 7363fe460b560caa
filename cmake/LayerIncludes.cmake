# Each folder of src/ is a library that may include only its own folder and the folders of the
# libraries below it (docs/ARCHITECTURE.md, "Layers"). Includes are spelled from src/
# ("board/play/sand_script.h"), but src/ itself is nobody's include directory: each library
# gets an include root of its own in the build tree that mirrors only its folder, with one
# link per header and per subfolder, and publishes it to the libraries that link it. An
# include of a folder above a library, or beside it, then finds no file.
#
#   sandtown_layer_includes(<target> <folder>)
#
# A subfolder that has a CMakeLists.txt is a library of its own (src/engine/sdl) and stays
# out of its parent's root.

function(sandtown_layer_includes target folder)
  set(root "${PROJECT_BINARY_DIR}/layer-includes/${target}")
  file(REMOVE_RECURSE "${root}")
  file(MAKE_DIRECTORY "${root}/${folder}")
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}")
      if(EXISTS "${entry}/CMakeLists.txt")
        continue()
      endif()
    elseif(NOT entry MATCHES "\\.h$")
      continue()
    endif()
    get_filename_component(name "${entry}" NAME)
    file(CREATE_LINK "${entry}" "${root}/${folder}/${name}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
