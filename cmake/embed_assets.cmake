# Writes the files under ASSETS into the C++ source OUTPUT, so that the game is a single program.
file(GLOB_RECURSE files RELATIVE ${ASSETS} ${ASSETS}/*)
set(entries "")
foreach(name ${files})
    file(READ ${ASSETS}/${name} bytes HEX)
    file(SIZE ${ASSETS}/${name} size)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND entries "    {\"${name}\", {\"${bytes}\", ${size}}},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"engine/core/assets.h\"
#pragma clang diagnostic ignored \"-Woverlength-strings\"
std::vector<vestiq::Asset> vestiq::AllAssets() { return {\n${entries}}; }\n")
