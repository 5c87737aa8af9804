# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Another Linux architecture through Debian's cross compilers, its programs
# run here by qemu-user (./dev cross). Given ROOTS_CROSS_TRIPLET (for
# example aarch64-linux-gnu), ROOTS_CROSS_QEMU (qemu-aarch64) and,
# optionally, ROOTS_CROSS_ROOT: a folder with the target's own packages
# unpacked into it.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROOTS_CROSS_TRIPLET ROOTS_CROSS_QEMU ROOTS_CROSS_ROOT)
string(REGEX MATCH "^[^-]+" ROOTS_CROSS_CPU "${ROOTS_CROSS_TRIPLET}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${ROOTS_CROSS_CPU})
set(CMAKE_C_COMPILER ${ROOTS_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${ROOTS_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${ROOTS_CROSS_TRIPLET})
# GCC on 32-bit ARM notes at every vector of small structs that GCC 7.1 passed
# them otherwise; nothing here is linked with code that old.
if(ROOTS_CROSS_CPU STREQUAL "arm")
    set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
endif()

# qemu-user with the cross compiler's own C library as the target's root:
# called directly, so binfmt_misc need not be set up.
set(CMAKE_CROSSCOMPILING_EMULATOR ${ROOTS_CROSS_QEMU} -L /usr/${ROOTS_CROSS_TRIPLET})

set(CMAKE_FIND_ROOT_PATH /usr/${ROOTS_CROSS_TRIPLET} ${ROOTS_CROSS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
