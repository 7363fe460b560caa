# Embeds a data file into the binary as `extern const std::string_view <symbol>` in namespace
# sandtown::assets, so the game never fails on a missing data file.
#
#   sandtown_embed_asset(<target> <file> <symbol>)

function(sandtown_embed_asset target file symbol)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P "${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedAsset.cmake"
    DEPENDS "${file}" "${PROJECT_SOURCE_DIR}/cmake/WriteEmbeddedAsset.cmake"
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()
