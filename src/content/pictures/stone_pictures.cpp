// Mana-stone cells. A stone covering several cells is drawn whole, on tiled ground, and cut
// into its cells, so the pieces laid side by side show one crystal.
#include <memory>
#include <string>

#include "content/pictures/crystal.h"
#include "content/pictures/families.h"
#include "content/pictures/ground.h"

namespace sandtown::content::art {
namespace {

Canvas Stone(int cells) {
    Canvas c(kCell * cells, kCell * cells);
    for (int y = 0; y < cells; ++y)
        for (int x = 0; x < cells; ++x) c.Draw(GroundCell(), static_cast<float>(x * kCell), static_cast<float>(y * kCell));
    DrawCrystalCluster(c, c.Bounds());
    return c;
}

// The whole stone is made once for all of its pieces, and let go when the last is cut.
void AddPieces(engine::Resources& r, const std::string& prefix, int cells) {
    struct Whole {
        std::unique_ptr<Canvas> canvas;
        int cut = 0;
    };
    auto whole = std::make_shared<Whole>();
    for (int i = 0; i < cells * cells; ++i) {
        r.AddImage(prefix + std::to_string(i), [whole, cells, i] {
            if (!whole->canvas) whole->canvas = std::make_unique<Canvas>(Stone(cells));
            engine::ImageData piece = whole->canvas->Crop((i % cells) * kCell, (i / cells) * kCell, kCell, kCell).ToImage();
            if (++whole->cut == cells * cells) whole->canvas.reset();
            return piece;
        });
    }
}

}  // namespace

void RegisterStonePictures(engine::Resources& r) {
    AddPieces(r, "StoneCover", 2);
    AddPieces(r, "StoneQuad4_", 4);
    r.AddImage("StoneCoverSingle", [] { return Stone(1).ToImage(); });
}

}  // namespace sandtown::content::art
