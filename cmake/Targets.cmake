# Adds every folder of `parent` that has a CMakeLists.txt.
function(gabblo_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# A module is its folder: every source in it but main.cpp.
#   USES     the modules it may include, and libraries that show in its headers
#   PRIVATE  libraries that stay inside its sources
function(gabblo_module name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# A program that is shipped: the folder's main.cpp and the given libraries.
function(gabblo_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} assets)
    install(TARGETS ${name})
endfunction()

# The tests of one module: every source in the folder. Each test runs in a process of its own.
function(gabblo_tests module)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${module}_tests ${sources})
    set_target_properties(${module}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/testbin)
    target_link_libraries(${module}_tests PRIVATE ${module} test_support GTest::gmock_main ${ARGN})
    add_dependencies(${module}_tests assets)
    gtest_discover_tests(${module}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${module})
endfunction()
