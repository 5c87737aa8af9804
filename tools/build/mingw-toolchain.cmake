# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# 64-bit Windows through Debian's mingw-w64. The unsuffixed compilers are the
# win32-threads variant, whose C++ library lacks std::thread and friends that
# Qt uses: the -posix ones are the right pair.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ROOTS_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ROOTS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ROOTS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ROOTS_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${ROOTS_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ROOTS_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "")

# Headers and libraries come from the cross sysroot and the prefixes handed in
# (Qt for Windows, GoogleTest built for Windows); programs run here come from
# the host.
set(CMAKE_FIND_ROOT_PATH /usr/${ROOTS_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
