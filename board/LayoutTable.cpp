/*
 * Describes the whole board as constant data. Small constexpr functions turn a name and a few
 * arguments into a ControlRow, filling in what rows of one sort share, and kLayout lists the
 * results. Form1 hands the window properties, the rows and their count to its base class, then
 * finds controls again by the names given here. The storm tests read the same rows to work out
 * which control lies under the pointer, so names, boxes and order matter beyond how the board
 * looks.
 */
#include "LayoutTable.h"

#include "Colours.h"

#include "art/Pictures.h"

namespace board {

namespace {

using namespace toolkit;

// At 20 twips a point and 15 a pixel these sizes come out whole: 18 gives 24 pixels, 26.25 gives
// 35 and 9.75 gives 13.
constexpr FontStyle kButtonFont{18, true, false, false};
constexpr FontStyle kSummitFont{18, true, true, true};
constexpr FontStyle kCountFont{26.25f, true, true, false};
constexpr FontStyle kCreditFont{9.75f, false, false, false};
constexpr FontStyle kPictureCreditFont{9.75f, false, false, true};

// The defaults suit the base buttons. A button with a tool tip must also pass its font, as
// Command21 does, because the font comes first.
constexpr ControlRow button(const char *name, Box box, const char16_t *caption, Colour face, int tab,
                            FontStyle font = kButtonFont, const char16_t *toolTip = nullptr)
{
    return {name, ButtonRow{box, caption, face, font, tab, toolTip}};
}

// Every label's caption is centred across.
constexpr ControlRow label(const char *name, Box box, const char16_t *caption, BackStyle back, Colour backColour,
                           Colour text, BorderStyle border, FontStyle font, int tab)
{
    return {name, LabelRow{box, caption, back, backColour, text, border, Alignment::Centre, font, tab}};
}

constexpr ControlRow timer(const char *name, int interval, bool running)
{
    return {name, TimerRow{interval, running}};
}

// The drawing is passed as a function, not as a Drawing: its address is a constant, so the row can
// be constexpr and no drawing is made while the table is set up.
constexpr ControlRow picture(const char *name, Box box, const Drawing &(*drawing)(), bool enabled)
{
    return {name, PictureRow{box, drawing, enabled}};
}

// A rectangle or an ellipse, opaque in its back colour or filled solid in its fill colour.
constexpr ControlRow opaqueShape(ShapeForm form, const char *name, Box box, Colour border, int borderWidth,
                                 Colour back)
{
    // The closing 0 is a fill colour that goes unused, since FillStyle::None leaves the back
    // colour to show.
    return {name, ShapeRow{form, box, border, borderWidth, BackStyle::Opaque, back, FillStyle::None, 0}};
}

constexpr ControlRow solidShape(ShapeForm form, const char *name, Box box, Colour border, int borderWidth,
                                Colour fill)
{
    // Here the 0 is the unused back colour. Shape paints either sort the same way and takes the
    // fill colour when the shape is filled.
    return {name, ShapeRow{form, box, border, borderWidth, BackStyle::Transparent, 0, FillStyle::Solid, fill}};
}

// Every route line is solid, 3 pixels wide, dark red.
constexpr ControlRow line(const char *name, Point from, Point to)
{
    // Both points are places in the window, not a corner and a size, and may come in either order:
    // Line1 runs from right to left.
    return {name, LineRow{from, to, kDarkRed, 3}};
}

constexpr bool kEnabled = true;
constexpr bool kDisabled = false;
// Timer1 starts idle; Cmd1_Click enables it.
constexpr bool kNotRunning = false;
constexpr auto kOpaque = BackStyle::Opaque;
constexpr auto kTransparent = BackStyle::Transparent;
constexpr auto kSingle = BorderStyle::Single;
constexpr auto kNoBorder = BorderStyle::None;

} // namespace

// A constexpr variable at namespace scope has internal linkage unless an earlier declaration says
// extern. The header supplies that for kWindow and kLayout, so it must stay included here for
// Form1.cpp to link. The size of 15915 by 11625 twips is the 1061 by 775 pixels that the storm
// tests use as the client area.
constexpr WindowProperties kWindow{u"Скалорост", 0x00F8B583, 15915, 11625, &art::programIcon};

// Rows run from front to back, so moving one changes what covers what: Lbl1 stands before Shape5
// and Shape4 to lie on top of them, and Shape1 comes last, behind everything. A box is left, top,
// width, height. The base buttons are 800 high and 840 apart, which leaves gaps of 40. The tab
// numbers run from 0 at Command2 to 9 at Cmd1, and kTabOrder in the storm tests repeats that
// order. The three enabled pictures are those with a MouseDown handler.
constexpr ControlRow kLayout[] = {
    button("Cmd1", {0, 10780, 2000, 800}, u"Время", kBlue, 9),
    timer("Timer1", 1000, kNotRunning),
    button("Command21", {12000, 10680, 1695, 800}, u"?", kWhite, 8, kButtonFont, u"About"),
    button("Command19", {12000, 4800, 3805, 800}, u"Вершина!", kWhite, 7, kSummitFont),
    button("Command8", {13800, 5640, 2015, 800}, u"База 7", kWhite, 6),
    button("Command7", {13800, 6480, 2015, 800}, u"База 6", kWhite, 5),
    button("Command6", {13800, 7320, 2015, 800}, u"База 5", kWhite, 4),
    button("Command5", {13800, 8160, 2015, 800}, u"База 4", kWhite, 3),
    button("Command4", {13800, 9000, 2015, 800}, u"База 3", kWhite, 2),
    button("Command3", {13800, 9840, 2015, 800}, u"База 2", kWhite, 1),
    button("Command2", {13800, 10680, 2015, 800}, u"База 1", kWhite, 0),
    label("Lbl1", {2000, 10760, 1695, 825}, u"", kOpaque, kWhite, kBlack, kSingle, kCountFont, 10),
    solidShape(ShapeForm::Rectangle, "Shape5", {40, 10800, 3690, 810}, kBlue, 2, kMaroon),
    opaqueShape(ShapeForm::Rectangle, "Shape4", {150, 10680, 3690, 1030}, kBlue, 2, kBlue),
    picture("Img2", {3360, 7920, 1005, 1500}, &art::flagTurquoise, kEnabled),
    picture("Img1", {3960, 9480, 1005, 1500}, &art::flagBlue, kEnabled),
    picture("Img3", {1920, 8760, 1005, 1500}, &art::flagRed, kEnabled),
    picture("Image26", {5160, 10080, 855, 855}, &art::routeTile1, kDisabled),
    picture("Image11", {9360, 7440, 855, 855}, &art::routeTile2, kDisabled),
    line("Line1", {9720, 7920}, {5760, 10440}),
    label("Label2", {6720, 11040, 4695, 495}, u"Картинки: www.example.org/kartinki", kTransparent, 0, kDarkBlue, kNoBorder,
          kPictureCreditFont, 13),
    picture("Image8", {0, 6600, 3135, 4455}, &art::startPicture, kDisabled),
    picture("Image5", {6600, -170, 1215, 1455}, &art::summitStar, kDisabled),
    solidShape(ShapeForm::Ellipse, "Shape3", {7440, 5760, 3975, 1575}, kVeryPaleBlue, 1, kWhite),
    solidShape(ShapeForm::Ellipse, "Shape2", {7440, 7920, 3855, 1095}, kVeryPaleBlue, 1, kWhite),
    label("Label39", {6720, 10440, 4815, 615},
          u"Компьютерная версия - учитель информатики средней школы города Энска", kTransparent, 0, kDarkBlue, kNoBorder,
          kCreditFont, 12),
    picture("Image19", {1560, 5160, 855, 855}, &art::routeTile3, kDisabled),
    picture("Image20", {10200, 4200, 855, 855}, &art::routeTile4, kDisabled),
    picture("Image21", {4680, 2520, 855, 855}, &art::routeTile5, kDisabled),
    picture("Image25", {6120, -50, 855, 855}, &art::routeTile8, kDisabled),
    picture("Image24", {9240, 960, 855, 855}, &art::routeTile7, kDisabled),
    picture("Image22", {12120, 1680, 855, 855}, &art::routeTile6, kDisabled),
    line("Line7", {7200, 720}, {9600, 1560}),
    line("Line6", {9960, 1560}, {12360, 2400}),
    line("Line5", {5400, 3240}, {12360, 2280}),
    line("Line4", {5160, 3120}, {10440, 4680}),
    line("Line3", {10320, 4560}, {2040, 5880}),
    line("Line2", {1920, 5760}, {9600, 7800}),
    picture("Image4", {11760, 720, 3375, 3375}, &art::ball, kDisabled),
    label("Label1", {11880, 4680, 4095, 6975}, u"", kOpaque, kBlue, kBlack, kSingle, kButtonFont, 11),
    picture("Image7", {9600, 3000, 1335, 1575}, &art::footprintTilted, kDisabled),
    picture("Image12", {120, 2160, 3375, 4335}, &art::firUnderCloud, kDisabled),
    picture("Image6", {10920, 3000, 855, 1935}, &art::footprintUpright, kDisabled),
    picture("Image3", {3360, 480, 1215, 2295}, &art::firTree, kDisabled),
    picture("Image2", {4080, 1560, 975, 1215}, &art::tent, kDisabled),
    picture("Image1", {6000, 6720, 7095, 1935}, &art::riverBand, kDisabled),
    picture("Image10", {4920, 720, 5175, 855}, &art::icyCrack, kDisabled),
    opaqueShape(ShapeForm::Ellipse, "Shape1", {-2680, 360, 20880, 16015}, kSystemWindowBackground, 1, kSystemWindowBackground),
};

// The header declares kLayout without a bound, so its users cannot take std::size of it
// themselves. Counting here keeps the number right when rows are added.
const std::size_t kLayoutSize = std::size(kLayout);

} // namespace board
