# Turns binary files (pictures) into a C++ source of byte arrays, so the program carries
# its built-in pictures without a resource system.
#
#   yt_embed_files(TARGET name NAMESPACE ns HEADER path/in/src.h FILES sym=path ...)
# defines, for the declarations in HEADER, `std::span<const std::uint8_t> sym()` for each file.
function(yt_embed_files)
  cmake_parse_arguments(E "" "TARGET;NAMESPACE;HEADER" "FILES" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  set(cpp ${out_dir}/${E_TARGET}.cpp)
  set(deps)
  set(pairs)
  foreach(pair IN LISTS E_FILES)
    string(REPLACE "=" ";" parts "${pair}")
    list(GET parts 1 path)
    list(APPEND deps ${path})
    list(APPEND pairs ${pair})
  endforeach()
  string(REPLACE ";" "|" pairs_arg "${pairs}")
  add_custom_command(
    OUTPUT ${cpp}
    COMMAND ${CMAKE_COMMAND} -DOUT=${cpp} -DNAMESPACE=${E_NAMESPACE} -DHEADER=${E_HEADER}
            "-DPAIRS=${pairs_arg}" -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    DEPENDS ${deps} ${PROJECT_SOURCE_DIR}/cmake/EmbedFilesScript.cmake
    COMMENT "Embedding ${E_TARGET}"
    VERBATIM)
  add_library(${E_TARGET} STATIC ${cpp})
  target_include_directories(${E_TARGET} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
