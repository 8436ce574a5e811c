# SPDX-License-Identifier: GPL-3.0-or-later
# The casing helper's simple case mappings come from the system's Unicode data
# (Debian's unicode-data package), turned into a table at build time.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TOVEL_UNICODE_DATA /usr/share/unicode/UnicodeData.txt CACHE FILEPATH "UnicodeData.txt of the Unicode character database")
if(NOT EXISTS ${TOVEL_UNICODE_DATA})
  message(FATAL_ERROR "${TOVEL_UNICODE_DATA} not found: install the unicode-data package (scripts/install-deps.sh)")
endif()
set(TOVEL_CASE_TABLE ${CMAKE_BINARY_DIR}/generated/CaseTable.inc)
add_custom_command(
  OUTPUT ${TOVEL_CASE_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/gen_case_table.py ${TOVEL_UNICODE_DATA} ${TOVEL_CASE_TABLE}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/gen_case_table.py ${TOVEL_UNICODE_DATA}
  COMMENT "Generating the simple case-mapping table"
  VERBATIM)
target_sources(tovel_core PRIVATE ${TOVEL_CASE_TABLE})

# Text decoding composes a letter and its accents into one character where
# Unicode has one, from the same data.
set(TOVEL_COMPOSITION_EXCLUSIONS /usr/share/unicode/CompositionExclusions.txt CACHE FILEPATH
    "CompositionExclusions.txt of the Unicode character database")
set(TOVEL_COMPOSE_TABLE ${CMAKE_BINARY_DIR}/generated/ComposeTable.inc)
set(TOVEL_CLASS_TABLE ${CMAKE_BINARY_DIR}/generated/CombiningClass.inc)
add_custom_command(
  OUTPUT ${TOVEL_COMPOSE_TABLE} ${TOVEL_CLASS_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/gen_compose_table.py ${TOVEL_UNICODE_DATA}
          ${TOVEL_COMPOSITION_EXCLUSIONS} ${TOVEL_COMPOSE_TABLE} ${TOVEL_CLASS_TABLE}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/gen_compose_table.py ${TOVEL_UNICODE_DATA} ${TOVEL_COMPOSITION_EXCLUSIONS}
  COMMENT "Generating the composition and combining-class tables"
  VERBATIM)
target_sources(tovel_core PRIVATE ${TOVEL_COMPOSE_TABLE} ${TOVEL_CLASS_TABLE})
