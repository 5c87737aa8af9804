# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# The compiler and linker flags a program gets beyond the build type's.
#
# On Linux, those a Debian package of the building machine's release gets
# from dpkg-buildflags, for the architecture built (DEB_HOST_ARCH for a cross
# build): the hardening (stack protector, fortified libc functions, format
# checks, RELRO, and whatever a later release adds, such as branch
# protection) and -ffile-prefix-map, which writes paths inside the source
# tree relative to it, so that where the tree lies never reaches the program.
# The build type keeps its own optimisation and debug information. Off for
# the sanitizer and fuzzing builds and the cross builds of the core alone,
# which are never shipped.
#
# For Windows (MinGW-w64): the stack protector and fortified functions
# too, with GCC's libssp linked in statically so that no further DLL ships,
# and no time stamp in the program's header; the linker's defaults already
# give ASLR with high entropy (--dynamicbase, --high-entropy-va) and DEP
# (--nxcompat).

if(WIN32 AND MINGW)
    add_compile_options(-fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
    add_link_options(-fstack-protector-strong -Wl,--no-insert-timestamp)
    # After every library of the link line, before the one the compiler adds
    # for the stack protector (the DLL's import library), so that it is found
    # in the static library first; named as a file, so that the linker's
    # choice between static and shared libraries is left as it was (winprobe
    # links everything statically).
    string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -l:libssp.a")
    return()
endif()

# A cross build that makes no package (the core's tests on other processors)
# has no Debian architecture to ask for.
if(NOT ROOTS_SANITIZE AND NOT ROOTS_FUZZ AND (ROOTS_DEB_ARCH OR NOT CMAKE_CROSSCOMPILING))
    set(dpkg_buildflags_default ON)
else()
    set(dpkg_buildflags_default OFF)
endif()
option(ROOTS_DPKG_BUILDFLAGS "Build with the flags of dpkg-buildflags, as Debian's packages are" ${dpkg_buildflags_default})
if(NOT ROOTS_DPKG_BUILDFLAGS)
    return()
endif()
# Looked for again at every configuration until found (./dev installs it).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (dpkg-dev) is not installed: built without the hardening flags of Debian's packages")
    return()
endif()

set(dpkg_host)
if(ROOTS_DEB_ARCH)
    set(dpkg_host DEB_HOST_ARCH=${ROOTS_DEB_ARCH})
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source tree: its -ffile-prefix-map names the folder it runs in.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${dpkg_host} ${DPKG_BUILDFLAGS} --get ${kind}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(dpkg_${kind} UNIX_COMMAND "${flags}")
endforeach()
list(FILTER dpkg_CXXFLAGS EXCLUDE REGEX "^-(g|O[0-9s]?)$")
# A build folder outside the tree gets a map of its own for what is
# generated there (moc's and uic's sources).
cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${CMAKE_BINARY_DIR}" NORMALIZE binary_dir_inside)
if(NOT binary_dir_inside)
    list(APPEND dpkg_CXXFLAGS "-ffile-prefix-map=${CMAKE_BINARY_DIR}=build")
endif()
# A cross build's sysroot lies in the builder's cache: its headers are named
# as they are installed on the target.
if(ROOTS_SYSROOT)
    list(APPEND dpkg_CXXFLAGS "-ffile-prefix-map=${ROOTS_SYSROOT}=")
endif()
list(JOIN dpkg_CPPFLAGS " " shown_cppflags)
list(JOIN dpkg_CXXFLAGS " " shown_cxxflags)
list(JOIN dpkg_LDFLAGS " " shown_ldflags)
message(STATUS "Flags from dpkg-buildflags: ${shown_cppflags} ${shown_cxxflags}; linking: ${shown_ldflags}")
add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS})
add_link_options(${dpkg_LDFLAGS})
