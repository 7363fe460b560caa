// The four font resources the game asks for by name, and the installed families they stand for.
#include "content/content.h"

namespace sandtown::content {

void RegisterGameFonts(engine::Resources& resources) {
    resources.AddFont("Korean", "Noto Sans CJK KR");
    resources.AddFont("English", "Noto Sans");
    resources.AddFont("LiberationSans SDF", "Liberation Sans");
    resources.AddFont("Japanese", "Noto Sans CJK JP");
}

}  // namespace sandtown::content
