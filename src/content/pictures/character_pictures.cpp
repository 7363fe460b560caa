// The six characters as full standing figures.
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/people.h"

namespace sandtown::content::art {

void RegisterCharacterPictures(engine::Resources& r) {
    for (int i = 0; i < 6; ++i) {
        r.AddImage("Character" + std::to_string(i), [i] {
            Canvas c(256, 384);
            // Leon is a boy: a size smaller than the grown-ups.
            const float head = i == 0 ? 50.0f : 56.0f;
            DrawFigure(c, static_cast<Person>(i), 128, 372, head);
            return c.ToImage();
        });
    }
}

}  // namespace sandtown::content::art
