# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Cross-builds for 64-bit ARM Linux with Debian's g++-aarch64-linux-gnu
# against the arm64 Qt that tools/build/arm64_sysroot.sh unpacks:
#   cmake -DCMAKE_TOOLCHAIN_FILE=tools/build/arm64-toolchain.cmake
#         -DROOTS_SYSROOT=<sysroot> -DQT_HOST_PATH=/usr ...
# The compiler keeps its own C and C++ runtime; Qt and the libraries Qt
# links are found in the sysroot, and moc, uic and rcc are the host's.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(ROOTS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ROOTS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ROOTS_TRIPLET}-g++)

set(ROOTS_SYSROOT "" CACHE PATH "The arm64 sysroot made by tools/build/arm64_sysroot.sh")
# try_compile projects see the variable only when it is passed on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROOTS_SYSROOT)
if(NOT IS_DIRECTORY "${ROOTS_SYSROOT}/usr/lib/${ROOTS_TRIPLET}")
    message(FATAL_ERROR "ROOTS_SYSROOT='${ROOTS_SYSROOT}' is not an arm64 sysroot (tools/build/arm64_sysroot.sh makes one)")
endif()

set(CMAKE_FIND_ROOT_PATH ${ROOTS_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's libraries name the libraries they link (GL, xkbcommon, ICU, ...) only
# by their sonames: the linker looks for those in the sysroot.
foreach(dir lib/${ROOTS_TRIPLET} usr/lib/${ROOTS_TRIPLET})
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${ROOTS_SYSROOT}/${dir}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${ROOTS_SYSROOT}/${dir}")
endforeach()

# Test programs, where any are built, run under qemu (binfmt_misc may not be
# set up); the sysroot is their root.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${ROOTS_SYSROOT})

# The Debian architecture the package is made for.
set(ROOTS_DEB_ARCH arm64)
