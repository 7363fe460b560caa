// Bust portraits for the story scenes: set 0 is the player (a young town builder), sets 1..6
// the six characters in order; seven expressions each.
#include <string>

#include "content/pictures/families.h"
#include "content/pictures/people.h"

namespace sandtown::content::art {
namespace {

Person PersonOfSet(int set) { return set == 0 ? Person::Builder : static_cast<Person>(set - 1); }

Canvas Portrait(int set, int expression) {
    Canvas c(256, 256);
    const Person who = PersonOfSet(set);
    // Headwear and horns need room above, so those heads sit a little lower.
    const bool tall = who == Person::Arkin || who == Person::Jubel || who == Person::Builder;
    const Vec2 head{128, tall ? 124.0f : 112.0f};
    const float size = 64;
    DrawBust(c, who, head, size);
    DrawHead(c, who, head, size, static_cast<Expression>(expression));
    return c;
}

}  // namespace

void RegisterPortraitPictures(engine::Resources& r) {
    // An empty slot: what narration and the speakers without a face show.
    r.AddImage("PortraitNone", [] { return Canvas(1, 1).ToImage(); });
    for (int set = 0; set <= 6; ++set)
        for (int e = 0; e <= 6; ++e)
            r.AddImage("Portrait" + std::to_string(set) + "_" + std::to_string(e),
                       [set, e] { return Portrait(set, e).ToImage(); });
}

}  // namespace sandtown::content::art
