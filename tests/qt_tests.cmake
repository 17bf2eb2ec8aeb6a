# One Qt Test program per file of tests/ide and tests/stage, each run by ctest
# on the offscreen platform, with a user data folder of its own (recovery
# files, trash) that is emptied before every ctest run, so no test sees what
# the user's IDE or an earlier, crashed test left there.
#
# The stage's tests link the stage and the layers below it only, with small
# stand-ins for the window's side (tests/stage), so a call from the stage up
# into the IDE fails to link there as it does in the program.
find_package(Qt6 REQUIRED COMPONENTS Test)

set(KIV_QT_TEST_DATA ${CMAKE_CURRENT_BINARY_DIR}/qt-test-data)
add_test(NAME qt_test_data_reset COMMAND ${CMAKE_COMMAND} -E rm -rf ${KIV_QT_TEST_DATA})
set_tests_properties(qt_test_data_reset PROPERTIES LABELS ide FIXTURES_SETUP qt_test_data)

function(kiv_qt_tests area)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    set(target ${area}_${name})
    add_executable(${target} ${src})
    kiv_warnings(${target})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support)
    target_link_libraries(${target} PRIVATE ${ARGN} Qt6::Test)
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      LABELS ide
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_DATA_HOME=${KIV_QT_TEST_DATA}/${target}"
      FIXTURES_REQUIRED qt_test_data
      TIMEOUT 120)
  endforeach()
endfunction()

kiv_qt_tests(ide kiv_ide kiv_python kiv_music)
kiv_qt_tests(stage kiv_stage kiv_python kiv_music)
