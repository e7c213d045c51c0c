# Everything the program loads at run time is laid out under build/data.
add_executable(makedb tools/makedb.cpp)
target_link_libraries(makedb PRIVATE SQLite::SQLite3)

set(DATA_OUT ${CMAKE_BINARY_DIR}/data)

function(add_database name source)
  add_custom_command(
    OUTPUT ${DATA_OUT}/${name}
    COMMAND makedb ${CMAKE_SOURCE_DIR}/data/${source} ${DATA_OUT}/${name}
    DEPENDS makedb ${CMAKE_SOURCE_DIR}/data/${source}
    COMMENT "Building ${name}")
endfunction()

add_database(gamedata.db gamedata.sql)
add_database(save_template.db save_template.sql)

file(GLOB_RECURSE ART_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/art/*)
file(GLOB_RECURSE AUDIO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/audio/*)
set(FONT_DIR /usr/share/fonts/truetype/nanum)

add_custom_command(
  OUTPUT ${DATA_OUT}/.assets-stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DATA_OUT}/art ${DATA_OUT}/audio ${DATA_OUT}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/art ${DATA_OUT}/art
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/audio ${DATA_OUT}/audio
  COMMAND ${CMAKE_COMMAND} -E copy ${FONT_DIR}/NanumGothic.ttf ${FONT_DIR}/NanumGothicBold.ttf ${DATA_OUT}/fonts
  COMMAND ${CMAKE_COMMAND} -E touch ${DATA_OUT}/.assets-stamp
  DEPENDS ${ART_FILES} ${AUDIO_FILES}
  COMMENT "Copying art, audio recipes and fonts")

# The sounds are rendered once here, so a launch reads them instead of synthesising.
add_executable(bakeaudio tools/bakeaudio.cpp)
target_link_libraries(bakeaudio PRIVATE engine)
add_custom_command(
  OUTPUT ${DATA_OUT}/.baked-audio-stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DATA_OUT}/audio/baked
  COMMAND bakeaudio ${CMAKE_SOURCE_DIR}/data/audio ${DATA_OUT}/audio/baked
  COMMAND ${CMAKE_COMMAND} -E touch ${DATA_OUT}/.baked-audio-stamp
  DEPENDS bakeaudio ${AUDIO_FILES} ${DATA_OUT}/.assets-stamp
  COMMENT "Rendering the sounds")

# The art is rendered here at the reference window height for the same reason.
add_executable(bakeart tools/bakeart.cpp)
target_link_libraries(bakeart PRIVATE engine)
add_custom_command(
  OUTPUT ${DATA_OUT}/.baked-art-stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${DATA_OUT}/art-1x
  COMMAND bakeart ${DATA_OUT}/art ${DATA_OUT}/art-1x
  COMMAND ${CMAKE_COMMAND} -E touch ${DATA_OUT}/.baked-art-stamp
  DEPENDS bakeart ${ART_FILES} ${DATA_OUT}/.assets-stamp
  COMMENT "Rendering the art")

add_custom_target(game_data ALL DEPENDS
  ${DATA_OUT}/gamedata.db ${DATA_OUT}/save_template.db ${DATA_OUT}/.assets-stamp ${DATA_OUT}/.baked-audio-stamp
  ${DATA_OUT}/.baked-art-stamp)
