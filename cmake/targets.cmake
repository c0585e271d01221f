# Makes a library of every source under the current folder but main.cpp. Further arguments say what it links, as for
# target_link_libraries.
function(vestiq_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources} CMakeLists.txt)
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# Finds system libraries by their pkg-config names and offers them as the target PkgConfig::<name>.
function(vestiq_package name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()
