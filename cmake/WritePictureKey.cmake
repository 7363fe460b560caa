# Script mode: writes OUTPUT, a C++ file that defines PictureDrawingVersion() as a hash of
# every drawing source in SOURCE_DIR (their names and contents). The picture cache is keyed
# by it, so any change to how a picture is drawn makes the cached pictures of earlier builds
# be drawn again, with nobody having to remember a version number.
file(GLOB sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
list(SORT sources)
set(listing "")
foreach(source IN LISTS sources)
  file(SHA256 "${SOURCE_DIR}/${source}" digest)
  string(APPEND listing "${source} ${digest}\n")
endforeach()
string(SHA256 key "${listing}")
string(SUBSTRING "${key}" 0 8 key)
file(WRITE "${OUTPUT}.new"
  "// Generated from the picture drawing sources; do not edit.\n"
  "#include \"content/content.h\"\n\n"
  "std::uint32_t sandtown::content::PictureDrawingVersion() { return 0x${key}u; }\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
