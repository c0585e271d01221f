// Preloaded into a program, this takes the place of FreeType's function and opens no font.
extern "C" int FT_New_Face(void* /*library*/, const char* /*file*/, long /*index*/, void* /*face*/) { return 1; }
