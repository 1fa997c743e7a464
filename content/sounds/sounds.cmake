# Synthesises each recipe file into content/sounds/NAME.wav, one for every sound in it.
file(GLOB recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sounds)
set(stamps)
foreach(recipe ${recipes})
  cmake_path(GET recipe FILENAME name)
  set(stamp ${CONTENT_DIR}/sounds/${name}.built)
  add_custom_command(OUTPUT ${stamp}
    COMMAND quarterturn-sounds ${recipe} ${CONTENT_DIR}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${recipe} quarterturn-sounds
    COMMENT "Synthesising ${name}")
  list(APPEND stamps ${stamp})
endforeach()
add_custom_target(sounds DEPENDS ${stamps})
add_dependencies(content sounds)
