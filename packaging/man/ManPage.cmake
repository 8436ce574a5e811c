# One manual page: scdoc turns IN into OUT, dated by EPOCH, and gzip makes
# OUT.gz beside it.
#   cmake -DSCDOC=scdoc -DGZIP=gzip -DEPOCH=secs -DIN=page.1.scd -DOUT=page.1 -P ManPage.cmake
set(ENV{SOURCE_DATE_EPOCH} ${EPOCH})
execute_process(COMMAND ${SCDOC} INPUT_FILE ${IN} OUTPUT_FILE ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(REMOVE ${OUT})
  message(FATAL_ERROR "scdoc failed on ${IN}")
endif()
execute_process(COMMAND ${GZIP} -9nkf ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${OUT}")
endif()
