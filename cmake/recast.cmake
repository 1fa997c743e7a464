# Debian's Recast and Detour come without a package file, so the target is put together here. Its
# headers are reached without their folder's name, as Bullet's are, and only through this target.

find_path(RECAST_INCLUDE_DIR DetourNavMesh.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

add_library(recast INTERFACE IMPORTED)
target_include_directories(recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})
