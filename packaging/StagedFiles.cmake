# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Run by CPack once it has installed what it packs into its staging folder,
# before it makes the package (CPACK_PRE_BUILD_SCRIPTS): every file and
# folder there is given the time SOURCE_DATE_EPOCH names (the commit's, as
# ./dev sets it) and the permissions a package's files have (read for all,
# written by the owner, executable where the owner may execute), so that
# neither when nor with which umask the package was built reaches it.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    message(FATAL_ERROR "SOURCE_DATE_EPOCH is not set: the packages take their files' times from it (./dev sets it from the commit)")
endif()
if(NOT IS_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}")
    message(FATAL_ERROR "CPack named no staging folder (CPACK_TEMPORARY_DIRECTORY)")
endif()
execute_process(
    COMMAND chmod -R u+rwX,go+rX,go-w "${CPACK_TEMPORARY_DIRECTORY}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND find "${CPACK_TEMPORARY_DIRECTORY}" -exec touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
    COMMAND_ERROR_IS_FATAL ANY)
# The installer keeps the time of the picture on its first and last pages
# too, which is made with the program, not staged.
if(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP)
    execute_process(
        COMMAND touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP}"
        COMMAND_ERROR_IS_FATAL ANY)
endif()
