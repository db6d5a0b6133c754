# Each folder of engine/, host/ and src/ builds as one static library from the
# sources it holds, so adding a file needs no edit here.  Game subsystems call
# each other freely, so executables link them as one group the linker rescans.

set(WUXIA_GAME_LIBS "" CACHE INTERNAL "")

function(wuxia_folder_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  if(NOT srcs)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC WUXIA_ASSETS_DIR="${WUXIA_ASSETS_DIR}")
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The game's subsystem libraries, in layer order, linked as one rescanned group.
function(wuxia_link_game target)
  set(libs "")
  foreach(lib IN LISTS WUXIA_GAME_LIBS)
    if(TARGET ${lib})
      list(APPEND libs ${lib})
    endif()
  endforeach()
  if(libs)
    list(JOIN libs "," joined)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${joined}>")
  endif()
  target_link_libraries(${target} PRIVATE wuxia_engine)
endfunction()
