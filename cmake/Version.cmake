# Run at every build: writes the version source with the current git revision, touching
# it only when the text changes so an unchanged revision rebuilds nothing.
execute_process(COMMAND git -C ${SOURCE_DIR} rev-parse --short=10 HEAD
                OUTPUT_VARIABLE REVISION OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR NOT REVISION)
  set(REVISION "unknown revision")
endif()
configure_file(${SOURCE_DIR}/app/Version.cpp.in ${OUTPUT} @ONLY)
