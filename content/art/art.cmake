# Turns every SVG here into a PNG, and lists them with their sizes in art/index.txt.
#
# The width and height of an SVG's root element are design pixels (the screen is 1080x1920). For
# nine-slicing, give that element data-slice="left top right bottom", or one number for all four.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(FLAG_DIR fr.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED)
find_path(FONT_DIR Mplus2-ExtraBold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)

set(artSource ${CMAKE_CURRENT_LIST_DIR})
set(artOutput ${CONTENT_DIR}/art)
file(MAKE_DIRECTORY ${artOutput})
file(CREATE_LINK ${FLAG_DIR} ${artOutput}/flags SYMBOLIC)
file(CREATE_LINK ${FONT_DIR} ${CONTENT_DIR}/fonts SYMBOLIC)

# The script finds for itself what has changed, so that a new picture needs no new configuration.
add_custom_target(art
  COMMAND sh ${artSource}/rasterise.sh ${RSVG_CONVERT} ${artSource} ${artOutput}
  COMMENT "Rasterising art"
  VERBATIM)
add_dependencies(content art)
