# game_sources(<out-var> <dirs...>)
# Every .cpp under the given folders, at any depth, except under a subfolder that holds a CMakeLists.txt
# of its own: such a subfolder builds its own targets (the fuzzer of platform/net/fuzz, the peer program
# of tests/app/room_server/peer) and its sources belong to them alone.
function(game_sources out)
  set(sources)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/*.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${dir}/*/CMakeLists.txt)
    foreach(list ${lists})
      get_filename_component(own ${list} DIRECTORY)
      foreach(src ${found})
        cmake_path(IS_PREFIX own ${src} NORMALIZE inside)
        if(inside)
          list(REMOVE_ITEM found ${src})
        endif()
      endforeach()
    endforeach()
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# game_library(<target> DEPS <libs...>)
# Builds the calling folder's sources (game_sources) into one static library whose headers are found
# from the repository root ("platform/engine/Engine.h"). Globbing keeps parallel work from colliding on
# this file.
function(game_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  game_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# game_tests(<target> DEPS <libs...>)
# One test executable per folder of tests/, from its sources (game_sources), discovered case by case.
function(game_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  game_sources(sources ${CMAKE_CURRENT_SOURCE_DIR})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "GAME_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# game_folders_library(<target> FOLDERS <dirs...> DEPS <libs...>)
# One static library from the sources (game_sources) of several top-level folders: the game's folders
# above core call each other by design (the match controller and the soldier, the soldier and the
# enemies), so they link as one library (docs/style.md).
function(game_folders_library target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPS" ${ARGN})
  list(TRANSFORM ARG_FOLDERS PREPEND ${PROJECT_SOURCE_DIR}/)
  game_sources(sources ${ARG_FOLDERS})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()
