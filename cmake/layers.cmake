# Layers: a layer is a folder of src/ and a static library, and it sees only the layers that it links. The folder
# `a/b` is the target `a_b`. The test `Layers.IncludeOnlyWhatTheyLink` holds every source file to that: an include of
# a layer that its own layer does not link, directly or through another, fails it.

# A layer of `folder`, linking `ARGN`: layers below it and libraries.
function(add_layer folder)
  string(REPLACE / _ name ${folder})
  add_library(${name} STATIC ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled.cpp)
  add_sources_below(${name} src/${folder})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_property(GLOBAL APPEND PROPERTY LAYERS ${name})
  set_property(GLOBAL PROPERTY LAYER_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY LAYER_LINKS_${name} ${ARGN})
endfunction()

# The layers inside `parent`: its folders, lowest first, each of which sees those before it and `below`. Then
# `parent` itself, which sees them all, for what lies loose in its folder.
function(add_layers_within parent below)
  set(previous ${below})
  foreach(folder ${ARGN})
    add_layer(${parent}/${folder} ${previous})
    string(REPLACE / _ previous ${parent}/${folder})
  endforeach()
  add_layer(${parent} ${previous})
endfunction()

# Writes, for each layer, its folder and the folders of every layer that it sees, for the test to read.
function(write_layer_map file)
  get_property(layers GLOBAL PROPERTY LAYERS)
  set(lines "")
  foreach(layer ${layers})
    get_property(folder GLOBAL PROPERTY LAYER_FOLDER_${layer})
    set(seen "")
    set(pending ${layer})
    while(pending)
      list(POP_FRONT pending current)
      get_property(links GLOBAL PROPERTY LAYER_LINKS_${current})
      foreach(link ${links})
        if(link IN_LIST layers AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND pending ${link})
        endif()
      endforeach()
    endwhile()
    set(folders "")
    foreach(link ${seen})
      get_property(linked GLOBAL PROPERTY LAYER_FOLDER_${link})
      list(APPEND folders ${linked})
    endforeach()
    list(JOIN folders " " folders)
    string(APPEND lines "${folder}: ${folders}\n")
  endforeach()
  file(WRITE ${file} "${lines}")
endfunction()
