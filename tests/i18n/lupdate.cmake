# Runs lupdate over the sources into a fresh .ts file and writes what it could not place (a tr()
# without a class, or a class that calls tr() without Q_OBJECT: texts that are never translated)
# into FAULTS, for tst_translations. Arguments: LUPDATE, SOURCES (a folder), TS, FAULTS.
file(REMOVE ${TS})
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete -target-language en ${SOURCES} -ts ${TS}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result}):\n${output}${errors}")
endif()
string(REGEX MATCHALL "[^\n]*(cannot be called without context|lacks Q_OBJECT macro)[^\n]*" faults "${output}${errors}")
string(REPLACE ";" "\n" faults "${faults}")
file(WRITE ${FAULTS} "${faults}")
