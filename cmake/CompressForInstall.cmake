# Included by the install script: documentation compressed as Debian's
# policy has manual pages and changelogs, by gzip -9n (no name or time in
# the header, so the same text makes the same bytes).

# Writes `output` as `source` compressed, with every `from` in it made `to`
# first when they are given.
function(compress_for_install source output)
  set(text_file "${source}")
  if(ARGC GREATER 3)
    file(READ "${source}" text)
    string(REPLACE "${ARGV2}" "${ARGV3}" text "${text}")
    set(text_file "${output}.text")
    file(WRITE "${text_file}" "${text}")
  endif()
  execute_process(COMMAND gzip -9n -c "${text_file}" OUTPUT_FILE "${output}"
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip could not compress ${source}")
  endif()
endfunction()
