# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: SOURCE_DATE_EPOCH, which CPack's archives
# take as every file's time, is the last commit's time unless already set.
# Outside a git checkout it stays unset and the files keep their own times.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_ZELBRIN_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE commit_time OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(NOT failed AND commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
    endif()
endif()
