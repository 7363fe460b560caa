// The second tutorial's slides: the stats screen, the shop, the board and the practice
// village, one idea each and without a word, since Leon tells them in the dialog box below.
// They share the rules' page and the game's own cells and icons, so the tour shows what the
// screens show. Also the hand that the tutorial's guides point with.
#include <array>
#include <string>
#include <vector>

#include "content/pictures/page_families.h"
#include "content/pictures/page_parts.h"
#include "content/pictures/people.h"
#include "content/pictures/symbols.h"

namespace sandtown::content::art {
namespace {

// A standing figure fitted into `box` (two wide by three tall).
void Figure(Canvas& c, Person who, Box box, float opacity = 1.0f) {
    Canvas figure(256, 384);
    DrawFigure(figure, who, 128, 372, who == Person::Leon ? 50.0f : 56.0f);
    Place(c, figure, box, opacity);
}

// The same figure as a dark shadow: someone not met yet.
void Shadow(Canvas& c, Person who, Box box) {
    Canvas figure(256, 384);
    DrawFigure(figure, who, 128, 372, 56.0f);
    figure.ForEachPixel([](int, int, Color& p) { p = {0.24f, 0.18f, 0.14f, p.a}; });
    Place(c, figure, box);
}

// A deputy's card of the stats screen's row: dark wood with a light rim.
void DeputyCard(Canvas& c, Box b, bool chosen) {
    c.RoundRect(b.Moved(0, 8), 22, pal::kShadow);
    InkedBox(c, b, 22, Paint::Linear({0, b.y0}, pal::kWood, {0, b.y1}, pal::kWoodDark), 5);
    c.RoundRectStroke(b.Inset(8), 16, 3, WithAlpha(pal::kSandLight, 0.5f));
    if (chosen) {
        c.RoundRectStroke(b.Inset(-14), 30, 7, pal::kGold);
        c.RoundRectStroke(b.Inset(-12), 28, 2.5f, WithAlpha(pal::kWhite, 0.9f));
    }
}

// A rounded bar, `share` of it filled.
void Bar(Canvas& c, Box b, float share, Color fill) {
    InkedBox(c, b, b.H() * 0.5f, Rgb(0x4a3a2e), 4);
    if (share <= 0.0f) return;
    const Box full{b.x0 + 5, b.y0 + 5, b.x0 + 5 + (b.W() - 10) * share, b.y1 - 5};
    c.RoundRect(full, full.H() * 0.5f, Paint::Linear({0, full.y0}, Shade(fill, 0.3f), {0, full.y1}, fill));
    c.RoundRect({full.x0 + 8, full.y0 + 3, full.x1 - 8, full.y0 + full.H() * 0.4f}, full.H() * 0.2f, WithAlpha(pal::kWhite, 0.35f));
}

// A row of dots, one per point of a value: numbers without digits.
void Pips(Canvas& c, Vec2 first, int count, float gap, Color colour) {
    for (int i = 0; i < count; ++i) InkedCircle(c, first + Vec2{gap * i, 0}, gap * 0.32f, colour, 3);
}

void Icon(Canvas& c, const GameCells& cells, const char* name, Vec2 centre, float half) {
    Place(c, cells(name), Around(centre, half, half));
}

// A little heap of manastones, bigger for a higher price.
void Manastones(Canvas& c, const GameCells& cells, Vec2 base, int count, float size = 56) {
    const Canvas gem = cells("IconManastone");
    for (int i = 0; i < count; ++i) {
        const int row = i < 3 ? 0 : 1;
        const int inRow = row == 0 ? std::min(count, 3) : count - 3;
        const int k = row == 0 ? i : i - 3;
        const Vec2 m = base + Vec2{(k - (inRow - 1) * 0.5f) * size * 0.72f, -row * size * 0.6f};
        Place(c, gem, Around(m, size * 0.5f, size * 0.5f));
    }
}

// 0: the row of deputies, the first one chosen and the others still locked.
Canvas Deputies(const GameCells& cells) {
    Canvas c = Page();
    for (int i = 0; i < 6; ++i) {
        const Box card = XYWH(75 + 265.0f * (i % 3), 60 + 300.0f * (i / 3), 220, 260);
        DeputyCard(c, card, i == 0);
        if (i == 0) {
            Figure(c, Person::Leon, Around(card.Centre() + Vec2{0, 6}, 76, 114));
            Icon(c, cells, "IconCheck", {card.x1 - 10, card.y0 + 10}, 40);
        } else {
            Place(c, cells("Lock"), Around(card.Centre(), 60, 60));
        }
    }
    return c;
}

// 1: a deputy's card: the figure, then scale, rangers, crowns, fatigue and experience.
Canvas DeputyCardPage(const GameCells& cells) {
    Canvas c = Page();
    const Box card = XYWH(50, 45, 800, 520);
    Card(c, card);
    Figure(c, Person::Leon, XYWH(85, 110, 240, 360));
    const float x = 380, gap = 92;
    struct Row {
        const char* icon;
        int pips;
    };
    const Row rows[] = {{"IconScale", 6}, {"IconRanger", 12}, {"Crown", 0}};
    for (int i = 0; i < 3; ++i) {
        const float y = 115 + gap * i;
        Icon(c, cells, rows[i].icon, {x, y}, 38);
        Pips(c, {x + 70, y}, rows[i].pips, 30, pal::kInkSoft);
    }
    Icon(c, cells, "IconFatigue", {x, 115 + gap * 3}, 38);
    Bar(c, XYWH(x + 55, 115 + gap * 3 - 20, 350, 40), 1.0f, pal::kGold);
    Icon(c, cells, "IconStar", {x, 115 + gap * 4}, 38);
    Bar(c, XYWH(x + 55, 115 + gap * 4 - 20, 350, 40), 0.0f, pal::kMana);
    return c;
}

// 2: the construction scale raises the house and its hidden neighbours at once; the ranger
// count is how many probes an area allows.
Canvas ScaleAndRangers(const GameCells& cells) {
    Canvas c = Page();
    Icon(c, cells, "IconScale", {230, 105}, 62);
    const Box board = XYWH(95, 200, 270, 270);
    Board(c, cells, board, 3, {"Sand1", "House4", "Sand1", "House0", "House2", "House5", "Sand1", "House1", "Sand1"});
    c.RoundRectStroke(board.Inset(-24), 30, 7, pal::kGold);
    Sparkles(c, CellBox(board, 3, 3, 1, 1).Inset(-20), 3, 4);
    for (int i = 0; i < 6; ++i) c.Circle({450, 90.0f + 90.0f * i}, 5, WithAlpha(pal::kSandDark, 0.6f));
    Icon(c, cells, "IconRanger", {680, 105}, 62);
    for (int i = 0; i < 6; ++i) {
        const Vec2 m{555 + 84.0f * (i % 3), 270 + 120.0f * (i / 3)};
        Icon(c, cells, "IconRanger", m, 38);
        // The probes already sent are used up.
        if (i >= 4) c.Circle(m, 42, WithAlpha(pal::kCream, 0.7f));
    }
    return c;
}

// 3: restored villages fill the experience bar; a full bar raises the level.
Canvas LevelAndExperience(const GameCells& cells) {
    Canvas c = Page();
    Place(c, cells("StageHouse1_2"), Around({160, 190}, 110, 110));
    Sparkles(c, Around({160, 190}, 110, 90), 3, 2);
    Arrow(c, {330, 200}, 80, 0);
    Icon(c, cells, "IconStar", {450, 200}, 46);
    Bar(c, XYWH(505, 175, 330, 50), 0.55f, pal::kMana);
    // The bar full, and the level going up.
    Icon(c, cells, "IconStar", {180, 420}, 46);
    Bar(c, XYWH(235, 395, 330, 50), 1.0f, pal::kMana);
    Sparkles(c, XYWH(235, 395, 330, 50), 3, 1);
    Arrow(c, {640, 420}, 80, 0);
    Icon(c, cells, "IconLevelUp", {770, 410}, 80);
    Sparkles(c, Around({770, 410}, 80, 80), 4, 5);
    return c;
}

// 4: entering a village takes some fatigue.
Canvas Fatigue(const GameCells& cells) {
    Canvas c = Page();
    Icon(c, cells, "IconFatigue", {110, 160}, 50);
    Bar(c, XYWH(175, 135, 420, 50), 1.0f, pal::kGold);
    Place(c, cells("StageHouse1_2"), Around({750, 170}, 100, 100));
    DottedArrow(c, {610, 150}, {630, 70}, {670, 110}, pal::kGoldLight);
    Arrow(c, {450, 290}, 70, kPi / 2);
    Icon(c, cells, "IconFatigue", {110, 420}, 50);
    Bar(c, XYWH(175, 395, 420, 50), 0.7f, pal::kGold);
    // What the village took.
    c.RoundRect(XYWH(469, 400, 121, 40), 20, WithAlpha(pal::kRed, 0.35f));
    return c;
}

// 5: a deputy out of fatigue builds nothing; apples, manastones or a level help.
Canvas TooTired(const GameCells& cells) {
    Canvas c = Page();
    TiredBust(c, cells, XYWH(60, 150, 300, 300));
    Bar(c, XYWH(70, 490, 280, 44), 0.06f, pal::kGold);
    for (float y : {150.0f, 300.0f, 450.0f}) Arrow(c, {440, y}, 60, 0);
    Icon(c, cells, "IconApple", {560, 150}, 50);
    Arrow(c, {650, 150}, 40, 0);
    Bar(c, XYWH(690, 130, 160, 40), 1.0f, pal::kGold);
    Manastones(c, cells, {560, 310}, 2, 60);
    Arrow(c, {650, 300}, 40, 0);
    Bar(c, XYWH(690, 280, 160, 40), 1.0f, pal::kGold);
    Manastones(c, cells, {560, 470}, 5, 52);
    Arrow(c, {650, 450}, 40, 0);
    Icon(c, cells, "IconLevelUp", {760, 450}, 54);
    return c;
}

// 6: at the top level a deputy awakens one of four powers; the check button equips it.
Canvas Awakening(const GameCells& cells) {
    Canvas c = Page();
    Place(c, cells("AwakenEffect"), Around({330, 300}, 250, 250), 0.9f);
    Figure(c, Person::Leon, Around({330, 310}, 120, 180));
    const std::array<Vec2, 4> around{{{130, 150}, {530, 150}, {130, 450}, {530, 450}}};
    for (int power = 1; power <= 4; ++power) Icon(c, cells, ("Badge" + std::to_string(power)).c_str(), around[power - 1], 58);
    BigButton(c, cells, XYWH(660, 430, 190, 170), pal::kGrassLight, pal::kGreen, pal::kGreenDark, "IconCheck");
    Hand(c, {770, 540}, 18, -0.5f, pal::kRoofBlue);
    return c;
}

// 7: the deputies for hire, each dearer than the one before.
Canvas ForHire(const GameCells& cells) {
    Canvas c = Page();
    const Person cast[] = {Person::Fabien, Person::Marks, Person::Arkin, Person::Libeka, Person::Jubel};
    for (int i = 0; i < 5; ++i) {
        const Box card = XYWH(40 + 168.0f * i, 70, 148, 300);
        DeputyCard(c, card, false);
        Shadow(c, cast[i], Around(card.Centre(), 66, 99));
        Manastones(c, cells, {card.Centre().x, 520}, i + 1, 48);
    }
    return c;
}

// 8: the Elixer of Experience: a level at once, or a new power at the top level.
Canvas Elixir(const GameCells& cells) {
    Canvas c = Page();
    c.Glow({180, 300}, 190, WithAlpha(pal::kGrassLight, 0.7f));
    Icon(c, cells, "IconElixir", {180, 300}, 120);
    Sparkles(c, Around({180, 300}, 120, 120), 4, 1);
    Arrow(c, {390, 170}, 70, -0.35f);
    Arrow(c, {390, 430}, 70, 0.35f);
    Icon(c, cells, "IconStar", {530, 150}, 40);
    Bar(c, XYWH(575, 128, 170, 44), 1.0f, pal::kMana);
    Icon(c, cells, "IconLevelUp", {800, 150}, 50);
    Icon(c, cells, "Badge1", {560, 460}, 56);
    Arrow(c, {670, 460}, 44, 0);
    Icon(c, cells, "Badge3", {780, 460}, 56);
    Sparkles(c, Around({780, 460}, 70, 70), 3, 6);
    return c;
}

// 9: an advert refills a deputy's fatigue with a box of apples; another gives two Rangers
// Assemble.
Canvas Adverts(const GameCells& cells) {
    Canvas c = Page();
    for (int row = 0; row < 2; ++row) {
        const float y = 160 + 270.0f * row;
        Icon(c, cells, "IconAd", {130, y}, 70);
        Arrow(c, {270, y}, 60, 0);
    }
    Icon(c, cells, "IconApple", {400, 160}, 70);
    Arrow(c, {520, 160}, 50, 0);
    Icon(c, cells, "IconFatigue", {600, 160}, 40);
    Bar(c, XYWH(645, 138, 200, 44), 1.0f, pal::kGold);
    Icon(c, cells, "IconAssemble", {420, 430}, 80);
    Icon(c, cells, "IconAssemble", {600, 430}, 80);
    Sparkles(c, Around({510, 430}, 170, 80), 4, 3);
    return c;
}

// 12: constructors build a house on the chosen cell.
Canvas Constructors(const GameCells& cells) {
    Canvas c = Page();
    const Box before = XYWH(140, 170, 240, 240), after = XYWH(520, 170, 240, 240);
    Board(c, cells, before, 1, {"Sand1"});
    Place(c, cells("SandSelected"), before.Inset(-12));
    Burst(c, before.Centre(), 90, 130, 8, 0.3f, pal::kWhite, 9);
    Icon(c, cells, "IconConstructor", before.Centre() + Vec2{70, -80}, 70);
    Arrow(c, {450, 290}, 90, 0);
    Board(c, cells, after, 1, {"House3"});
    Sparkles(c, after.Inset(-10), 4, 2);
    return c;
}

// 17: a new house may hide a wizard, and the village then pays twice.
Canvas WizardPage(const GameCells& cells) {
    Canvas c = Page();
    const Box cover = XYWH(50, 180, 200, 200), wizard = XYWH(340, 150, 260, 260);
    Board(c, cells, cover, 1, {"House6"});
    Arrow(c, {295, 280}, 50, 0);
    c.Glow(wizard.Centre(), 220, WithAlpha(pal::kManaLight, 0.9f));
    Board(c, cells, wizard, 1, {"Wizard"});
    Sparkles(c, wizard.Inset(-30), 5, 3);
    Manastones(c, cells, {730, 200}, 3, 60);
    Arrow(c, {730, 310}, 50, kPi / 2);
    Manastones(c, cells, {660, 430}, 3, 60);
    Manastones(c, cells, {800, 430}, 3, 60);
    Sparkles(c, Around({730, 430}, 130, 50), 3, 5);
    return c;
}

// 18: a restored area gives way to the next one, with fresh rangers; broken streams count
// over the whole village, so the grade stays where it fell.
Canvas Areas(const GameCells& cells) {
    Canvas c = Page();
    const Box first = XYWH(80, 90, 270, 270), next = XYWH(550, 90, 270, 270);
    Board(c, cells, first, 3, {"House0", "House1", "House2", "House3", "RedMid2", "House4", "House5", "House6", "House7"});
    Sparkles(c, first.Inset(-10), 3, 1);
    Arrow(c, {450, 225}, 90, 0);
    Board(c, cells, next, 3, std::vector<std::string>(9, "Sand1"));
    Icon(c, cells, "IconRanger", {next.x1 - 10, next.y0 - 10}, 44);
    Sparkles(c, Around({next.x1 - 10, next.y0 - 10}, 50, 50), 2, 4);
    GradeMedal(c, {first.Centre().x, 510}, 56, 2);
    GradeMedal(c, {next.Centre().x, 510}, 56, 2);
    DottedArrow(c, {300, 520}, {450, 470}, {600, 520}, pal::kInkSoft);
    return c;
}

// 19: the last area restored brings the whole village back.
Canvas LastArea(const GameCells& cells) {
    Canvas c = Page();
    for (int i = 0; i < 3; ++i) {
        const Box area = XYWH(60 + 290.0f * i, 380, 200, 200);
        Board(c, cells, area, 2, {"House" + std::to_string(2 * i), "House" + std::to_string(2 * i + 1), "House7", "House2"});
        if (i < 2) Arrow(c, {area.x1 + 45, area.Centre().y}, 44, 0);
    }
    c.Glow({450, 180}, 240, WithAlpha(pal::kGoldLight, 0.7f));
    Place(c, cells("StageHouse1_2"), Around({450, 180}, 120, 120));
    Sparkles(c, Around({450, 180}, 170, 110), 6, 2);
    Burst(c, {450, 180}, 140, 175, 12, 0.0f, pal::kGold, 8);
    return c;
}

// 21: a village's result: its grade, its pay, the monsters found, the fatigue spent and the
// experience won.
Canvas Result(const GameCells& cells) {
    Canvas c = Page();
    const Box panel = XYWH(120, 40, 660, 560);
    Card(c, panel);
    GradeMedal(c, {450, 140}, 70, 1);
    Manastones(c, cells, {300, 320}, 5, 60);
    Icon(c, cells, "IconMonster", {560, 260}, 36);
    Pips(c, {615, 260}, 2, 32, pal::kInkSoft);
    Icon(c, cells, "IconFatigue", {560, 340}, 36);
    Pips(c, {615, 340}, 3, 32, pal::kInkSoft);
    Icon(c, cells, "IconStar", {210, 470}, 40);
    Bar(c, XYWH(265, 447, 440, 46), 0.8f, pal::kMana);
    return c;
}

// The hand of the guides: its fingertip at the top-left, pointing up and to the left.
Canvas GuideHand() {
    Canvas c(256, 256);
    Hand(c, {46, 40}, 20, -0.6f, pal::kRoofBlue);
    return c;
}

}  // namespace

void RegisterTutorialPictures(engine::Resources& r) {
    struct Slide {
        const char* name;
        PageMaker make;
    };
    static constexpr Slide kSlides[] = {
        {"SlideDeputies", Deputies},        {"SlideDeputyCard", DeputyCardPage}, {"SlideScaleAndRangers", ScaleAndRangers},
        {"SlideLevel", LevelAndExperience}, {"SlideFatigue", Fatigue},           {"SlideTooTired", TooTired},
        {"SlideAwakening", Awakening},      {"SlideForHire", ForHire},           {"SlideElixir", Elixir},
        {"SlideAdverts", Adverts},          {"SlideConstructors", Constructors}, {"SlideWizard", WizardPage},
        {"SlideAreas", Areas},              {"SlideLastArea", LastArea},         {"SlideResult", Result},
    };
    for (const Slide& slide : kSlides) AddFramedPage(r, slide.name, slide.make);
    // Between the series the slide shows nothing, and the screen behind it shows through.
    r.AddImage("SlideNone", [] { return Canvas(4, 4).ToImage(); });
    r.AddImage("GuideHand", [] { return GuideHand().ToImage(); });
}

}  // namespace sandtown::content::art
