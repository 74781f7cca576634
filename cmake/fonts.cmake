# The fonts come from their Debian packages, and join the content that is made at build time.
function(add_font asset file)
  find_file(${asset}_FONT ${file} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES truetype/quicksand opentype/dosis TTF OTF)
  cmake_path(GET file EXTENSION extension)
  configure_file(${${asset}_FONT} ${PROJECT_BINARY_DIR}/content/fonts/Fonts/${asset}${extension} COPYONLY)
endfunction()

add_font(Quicksand Quicksand-Bold.ttf)
add_font(Dosis Dosis-ExtraBold.otf)
