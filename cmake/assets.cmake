# Mirrors assets/ into the build's assets folder, where forge also writes.

file(GLOB_RECURSE assets CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset ${assets})
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${asset}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${asset} ${PROJECT_BINARY_DIR}/${asset}
    DEPENDS ${PROJECT_SOURCE_DIR}/${asset}
    COMMENT "Copying ${asset}"
    VERBATIM)
endforeach()
list(TRANSFORM assets PREPEND ${PROJECT_BINARY_DIR}/ OUTPUT_VARIABLE copies)
add_custom_target(mirrored_assets ALL DEPENDS ${copies})

foreach(copy ${RUBBLEYARD_MIRRORED})
  if(NOT copy IN_LIST copies)
    file(REMOVE ${copy})
  endif()
endforeach()
set(RUBBLEYARD_MIRRORED ${copies} CACHE INTERNAL "The copies made so far, to remove those whose file is gone")
