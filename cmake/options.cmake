# The options every target of the project is built with, carried by the interface target
# nasibar_options, which the libraries pass on to whatever links them: the warnings, and
# AddressSanitizer and UndefinedBehaviorSanitizer when NASIBAR_SANITIZE is on.
#
# float-cast-overflow is named on its own: GCC's `undefined` leaves it out, and it is what catches
# a double too large for the 16-bit integers that rounded numbers become. Every report stops the
# program (-fno-sanitize-recover=all), so a test that trips a sanitizer fails. The standard
# library's own checks (_GLIBCXX_ASSERTIONS: the index of a std::array, a string or a vector, the
# front of an empty one) catch what AddressSanitizer cannot see inside one object, such as a
# class's element of a per-heir array read with a kind out of range.
#
# With NASIBAR_FUZZ the project's own code is instrumented for libFuzzer as well (coverage only,
# no libFuzzer main: fuzzer-no-link); the fuzz target alone links libFuzzer itself.

set(NASIBAR_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

add_library(nasibar_options INTERFACE)
target_compile_options(nasibar_options INTERFACE -Wall -Wextra -Wpedantic)

if(NASIBAR_SANITIZE)
    target_compile_options(nasibar_options INTERFACE ${NASIBAR_SANITIZER_FLAGS})
    target_link_options(nasibar_options INTERFACE ${NASIBAR_SANITIZER_FLAGS})
    target_compile_definitions(nasibar_options INTERFACE _GLIBCXX_ASSERTIONS)
endif()

if(NASIBAR_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "NASIBAR_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
    endif()
    if(NOT NASIBAR_SANITIZE)
        target_compile_options(nasibar_options INTERFACE
                               -fsanitize=fuzzer-no-link ${NASIBAR_SANITIZER_FLAGS})
        target_link_options(nasibar_options INTERFACE ${NASIBAR_SANITIZER_FLAGS})
        target_compile_definitions(nasibar_options INTERFACE _GLIBCXX_ASSERTIONS)
    else()
        target_compile_options(nasibar_options INTERFACE -fsanitize=fuzzer-no-link)
    endif()
endif()
