# The sources of the language core, shared by the core library and the
# fuzzing project (fuzz/), which builds them with its own flags.
file(GLOB_RECURSE KIV_CORE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
