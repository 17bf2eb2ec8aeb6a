# One Qt Test program per file of tests/ide and tests/stage, each run by ctest
# on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)

file(GLOB KIV_QT_TEST_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/ide/*_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stage/*_test.cpp)
foreach(src ${KIV_QT_TEST_SOURCES})
  get_filename_component(dir ${src} DIRECTORY)
  get_filename_component(area ${dir} NAME)
  get_filename_component(name ${src} NAME_WE)
  set(target ${area}_${name})
  add_executable(${target} ${src})
  kiv_warnings(${target})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ide)
  target_link_libraries(${target} PRIVATE kiv_ide kiv_python Qt6::Test)
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES
    LABELS ide
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    TIMEOUT 120)
endforeach()
