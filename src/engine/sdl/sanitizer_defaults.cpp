// The sanitizer build's settings for the outside libraries that SDL and its fonts bring into a
// program. Compiled only into that build, and into every program there that links the SDL
// backend: the game and the test programs that draw.
#include <dlfcn.h>

extern "C" {

// Allocations that outside libraries keep for the life of the process and never free, named
// by the library, so that leak detection stays on for everything else, our own code first.
// fontconfig keeps what FcInit reads with the configuration it holds to the end; D-Bus, which
// SDL's window on X talks to, keeps its connection's buffers.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

// SDL unloads the OpenGL libraries it loaded (Mesa, which even an offscreen window's frame
// buffer goes through) when its video stops. What Mesa still holds then was pointed to only from the library itself, so
// the leak check at the end finds it unreachable, in code it can no longer name. In this build
// a loaded library stays loaded to the end of the process: what it holds stays reachable.
int dlclose(void*) { return 0; }
}
