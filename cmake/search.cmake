# SPDX-License-Identifier: GPL-3.0-or-later
# The search's sounds-like codes read the published Daitch-Mokotoff rule table
# (data/daitch-mokotoff.tsv), turned into a C++ table at build time; its
# accent folding is ICU's transliteration (Debian's libicu-dev).
set(TOVEL_DM_TABLE ${CMAKE_BINARY_DIR}/generated/DaitchMokotoffRules.inc)
add_custom_command(
  OUTPUT ${TOVEL_DM_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/cmake/gen_dm_table.py ${CMAKE_SOURCE_DIR}/data/daitch-mokotoff.tsv
          ${TOVEL_DM_TABLE}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/gen_dm_table.py ${CMAKE_SOURCE_DIR}/data/daitch-mokotoff.tsv
  COMMENT "Generating the Daitch-Mokotoff rule table"
  VERBATIM)
target_sources(tovel_core PRIVATE ${TOVEL_DM_TABLE})
find_package(ICU REQUIRED COMPONENTS uc i18n)
target_link_libraries(tovel_core PUBLIC ICU::uc ICU::i18n)
