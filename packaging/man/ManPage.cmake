# SPDX-License-Identifier: GPL-3.0-or-later
# One manual page: scdoc turns IN into OUT, dated by EPOCH, and gzip makes
# OUT.gz beside it. With CLI, the built tovel-cli, its --scdoc reports text (the
# report registry's list) stands for %TOVEL_CLI_REPORTS% first.
#   cmake -DSCDOC=scdoc -DGZIP=gzip -DEPOCH=secs -DIN=page.1.scd -DOUT=page.1 [-DCLI=tovel-cli] -P ManPage.cmake
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
set(source ${IN})
if(CLI)
  execute_process(COMMAND ${CLI} --scdoc reports OUTPUT_VARIABLE reports RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR reports STREQUAL "")
    message(FATAL_ERROR "${CLI} --scdoc failed")
  endif()
  string(REGEX REPLACE "\n$" "" reports "${reports}")
  file(READ ${IN} text)
  string(REPLACE "%TOVEL_CLI_REPORTS%" "${reports}" text "${text}")
  set(source ${OUT}.scd)
  file(WRITE ${source} "${text}")
endif()
execute_process(COMMAND ${SCDOC} INPUT_FILE ${source} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "scdoc failed on ${IN}")
endif()
execute_process(COMMAND ${GZIP} -9nkf ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUT}")
endif()
