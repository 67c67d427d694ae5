# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style sheet, the table of texts, the core and the scripts into the
# page template, so the page is one file that loads nothing else. Written
# beside OUTPUT and renamed into place, so a failed run leaves no partial page.
# SCRIPT is the page's own modules (the classic view and the start) as
# bundle-scripts.mjs puts them together; EXTRA is the lessons' pack
# (pack-lessons.mjs), after them, so that the first picture is drawn before
# it is read.
# cmake -DTEMPLATE= -DSTYLE= -DTEXTS= -DCORE= -DSCRIPT= -DEXTRA= -DOUTPUT= -P Inline.cmake
foreach(var TEMPLATE STYLE TEXTS CORE SCRIPT EXTRA OUTPUT)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "Inline.cmake: ${var} is not set")
    endif()
endforeach()

file(READ "${TEMPLATE}" page)
file(READ "${STYLE}" style)
file(READ "${TEXTS}" texts)
file(READ "${CORE}" core)
# SCRIPT is the page's own modules, bundled by bundle-scripts.mjs.
file(READ "${SCRIPT}" script)
# EXTRA is the lessons' pack: one string, already whole.
file(READ "${EXTRA}" extra)

# The comments are for whoever reads the sources, not for the browser: the
# core's loader loses its whole-line comments, the style sheet and the
# template theirs (the licence line stays), a twentieth of the page.
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" core "${core}")
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" style "${style}")
string(REGEX REPLACE "\n[ \t]+" "\n" style "${style}")
string(REGEX REPLACE "<!-- SPDX-License-Identifier:" "<!-+ SPDX-License-Identifier:" page "${page}")
string(REGEX REPLACE "[ \t]*<!--([^-]|-[^-])*-->\n?" "" page "${page}")
string(REGEX REPLACE "<!-\\+ SPDX-License-Identifier:" "<!-- SPDX-License-Identifier:" page "${page}")
# Each line's indentation goes too: the line break before it is white space enough.
string(REGEX REPLACE "\n[ \t]+" "\n" page "${page}")

# Inside a script element "</script" would end it early; in JavaScript
# "<\/script" reads the same inside strings, the only place it can occur.
foreach(part texts core script extra)
    string(REPLACE "</script" "<\\/script" ${part} "${${part}}")
endforeach()
string(FIND "${style}" "</style" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "Inline.cmake: the style sheet may not contain </style")
endif()

foreach(mark STYLE TEXTS CORE SCRIPT EXTRA)
    string(FIND "${page}" "@ZELBRIN_${mark}@" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "Inline.cmake: the template has no @ZELBRIN_${mark}@")
    endif()
endforeach()
string(REPLACE "@ZELBRIN_STYLE@" "${style}" page "${page}")
string(REPLACE "@ZELBRIN_TEXTS@" "${texts}" page "${page}")
string(REPLACE "@ZELBRIN_CORE@" "${core}" page "${page}")
string(REPLACE "@ZELBRIN_SCRIPT@" "${script}" page "${page}")
string(REPLACE "@ZELBRIN_EXTRA@" "${extra}" page "${page}")

file(WRITE "${OUTPUT}.part" "${page}")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
