# AUTOMOC does not notice a header that a glob adds at a later build (its
# stamp depends on the file list only for ordering); when the list of a
# target's files changes, the stamp is removed so that moc runs again.
function(lanshan_autogen_follows_files target)
  string(JOIN "\n" listing ${ARGN})
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${listing}\n")
    file(WRITE ${list_file} "${listing}\n")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# lanshan_area(NAME DEPS ...): the library lanshan_NAME from every .cpp of
# src/NAME (new files are picked up at the next build, so no area needs to
# edit a list to add one).
function(lanshan_area name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.h)
  if(sources)
    add_library(lanshan_${name} STATIC ${sources} ${headers})
  else()
    add_library(lanshan_${name} INTERFACE)
  endif()
  if(sources)
    target_include_directories(lanshan_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(lanshan_${name} PUBLIC ${ARGN})
    lanshan_autogen_follows_files(lanshan_${name} ${sources} ${headers})
  else()
    target_include_directories(lanshan_${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(lanshan_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# lanshan_tests(NAME LIBS ...): the test program test_NAME from every .cpp
# of tests/NAME, run by CTest. Tests find their data beside the sources
# (LANSHAN_SOURCE_DIR) and run with the offscreen platform.
function(lanshan_tests name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  lanshan_autogen_follows_files(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE
    LANSHAN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    LANSHAN_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(test_${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
