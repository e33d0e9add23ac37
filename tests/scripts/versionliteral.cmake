# The program's version has one home, the project's version in CMakeLists.txt: no source file
# may name it on its own, or a build of the next version would still say the old one.
#   cmake -DSOURCE_DIR=<tree> -DVERSION=<x.y.z> -P versionliteral.cmake
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.ui
     ${SOURCE_DIR}/src/*.in ${SOURCE_DIR}/tools/*.cpp)
set(found "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "[^0-9.]${VERSION}([^0-9]|$)")
    if(lines)
        file(RELATIVE_PATH name ${SOURCE_DIR} ${source})
        list(APPEND found "${name}: ${lines}")
    endif()
endforeach()
if(found)
    list(JOIN found "\n  " text)
    message(FATAL_ERROR "the version ${VERSION} is written in:\n  ${text}")
endif()
