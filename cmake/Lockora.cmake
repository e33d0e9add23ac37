# lockora_library(NAME LIBS ... [EXCLUDE file ...]): one static library from every source
# file of the calling directory and its sub-folders (which group files by concern), less the
# excluded ones; nothing is made while the directory has no code yet. Every folder with
# headers is an include path, so includes name the file only.
function(lockora_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/*.ui
        ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    foreach(excluded ${ARG_EXCLUDE})
        list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
    endforeach()
    if(NOT sources)
        return()
    endif()
    set(include_dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(src ${sources})
        if(src MATCHES "\\.h$")
            get_filename_component(dir ${src} DIRECTORY)
            list(APPEND include_dirs ${dir})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES include_dirs)
    # Our own libraries below this one may not have code yet.
    set(libs "")
    foreach(lib ${ARG_LIBS})
        if(lib MATCHES "^lockora_" AND NOT TARGET ${lib})
            continue()
        endif()
        list(APPEND libs ${lib})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_dirs})
    target_link_libraries(${name} PUBLIC ${libs})
endfunction()

# The sanitizer build makes only what its tests (labels engine and asan) run: once a directory
# is read, the targets of its tests with those labels join the target sanitize_tests.
function(lockora_note_sanitize_tests)
    get_property(tests DIRECTORY PROPERTY TESTS)
    foreach(test ${tests})
        get_test_property(${test} LABELS labels)
        if(NOT labels MATCHES "(^|;)(engine|asan)(;|$)")
            continue()
        endif()
        get_test_property(${test} LOCKORA_TARGET target)
        if(NOT target)
            set(target ${test})
        endif()
        set_property(GLOBAL APPEND PROPERTY LOCKORA_SANITIZE_TARGETS ${target})
    endforeach()
endfunction()

# Notes the calling directory's sanitizer tests at its end (once, however many tests it has).
macro(lockora_defer_sanitize_note)
    get_property(_lockora_noted DIRECTORY PROPERTY LOCKORA_SANITIZE_NOTED)
    if(NOT _lockora_noted)
        set_property(DIRECTORY PROPERTY LOCKORA_SANITIZE_NOTED TRUE)
        cmake_language(DEFER CALL lockora_note_sanitize_tests)
    endif()
endmacro()

# lockora_add_test(NAME SOURCES ... LIBS ... [LABELS ...] [TIMEOUT s] [SHARDS n]): a QtTest
# executable registered with CTest. With SHARDS the test runs as n tests side by side, NAME_1 to
# NAME_n, each told its part in LOCKORA_TEST_SHARD (tests/support/testshard.h).
function(lockora_add_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;SHARDS" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE
        LOCKORA_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # QtTest ends a test function after 300 s of its own; a test given longer gets it there too.
    math(EXPR function_timeout_ms "${ARG_TIMEOUT} * 1000")
    set(environment "QT_QPA_PLATFORM=offscreen;QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}")
    if(ARG_SHARDS)
        foreach(part RANGE 1 ${ARG_SHARDS})
            add_test(NAME ${name}_${part} COMMAND ${name})
            set_tests_properties(${name}_${part} PROPERTIES
                ENVIRONMENT "${environment};LOCKORA_TEST_SHARD=${part}/${ARG_SHARDS}"
                TIMEOUT ${ARG_TIMEOUT}
                LABELS "${ARG_LABELS}"
                LOCKORA_TARGET ${name})
        endforeach()
    else()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "${environment}"
            TIMEOUT ${ARG_TIMEOUT}
            LABELS "${ARG_LABELS}")
    endif()
    lockora_defer_sanitize_note()
endfunction()

# Every tests/<area>/tst_<name>.cpp becomes one test linked with the area's library,
# unless the area's CMakeLists registers it itself (list it in LOCKORA_MANUAL_TESTS).
function(lockora_glob_tests label)
    cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    foreach(src ${tests})
        get_filename_component(base ${src} NAME_WE)
        if(base IN_LIST ARG_EXCLUDE)
            continue()
        endif()
        lockora_add_test(${base} SOURCES ${src} LIBS ${ARG_LIBS} LABELS ${label})
    endforeach()
endfunction()

# lockora_add_xvfb_test(NAME SOURCES ... LIBS ... [DEFINES ...] [DEPENDS ...] [LABELS ...]):
# a QtTest executable that needs a real X server; xvfb-run starts one for it. Each test looks
# for a free display from a number of its own: two xvfb-run -a started at once would
# otherwise both take the first free one, and one of them fails. The server repeats no key: a
# key whose release comes late on a busy machine would otherwise be pressed again and again.
function(lockora_add_xvfb_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;DEFINES;DEPENDS;LABELS" ${ARGN})
    find_program(XVFB_RUN xvfb-run)
    if(NOT XVFB_RUN)
        message(WARNING "xvfb-run not found: ${name} is not registered")
        return()
    endif()
    get_property(display GLOBAL PROPERTY LOCKORA_XVFB_DISPLAY)
    if(NOT display)
        set(display 90)
    endif()
    math(EXPR next "${display} + 10")
    set_property(GLOBAL PROPERTY LOCKORA_XVFB_DISPLAY ${next})

    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt5::Test ${ARG_LIBS})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
    if(ARG_DEFINES)
        target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
    endif()
    if(ARG_DEPENDS)
        add_dependencies(${name} ${ARG_DEPENDS})
    endif()
    add_test(NAME ${name}
        COMMAND ${XVFB_RUN} -a -n ${display} -s "-screen 0 1280x1024x24 -r" $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 300 LABELS "${ARG_LABELS}")
    lockora_defer_sanitize_note()
endfunction()
