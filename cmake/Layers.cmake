# Sources are found by folder, so that adding a file edits nothing central.
function(sources_in out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(folders_in out folder)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${out} ${entries} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDER [LAYERS BELOW...])
# Components register themselves and are often named only by content, so a layer is an object library
# whose objects all reach every program above it. A folder without sources just passes its base on.
function(add_layer name folder)
  sources_in(sources ${folder})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${ARGN})
  if(sources)
    add_library(${name}_objects OBJECT ${sources})
    target_link_libraries(${name}_objects PUBLIC ${ARGN})
    target_link_libraries(${name} INTERFACE ${name}_objects $<TARGET_OBJECTS:${name}_objects>)
  endif()
endfunction()
