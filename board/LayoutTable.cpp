#include "LayoutTable.h"

#include "Colours.h"

#include "art/Pictures.h"

namespace board {

namespace {

using namespace toolkit;

constexpr FontStyle kButtonFont{18, true, false, false};
constexpr FontStyle kSummitFont{18, true, true, true};
constexpr FontStyle kCountFont{26.25f, true, true, false};
constexpr FontStyle kCreditFont{9.75f, false, false, false};
constexpr FontStyle kPictureCreditFont{9.75f, false, false, true};

constexpr ControlRow button(const char *name, Box box, const char16_t *caption, Colour face, int tab,
                   FontStyle font = kButtonFont, const char16_t *toolTip = nullptr)
{
    ControlRow s;
    s.kind = Kind::PushButton;
    s.name = name;
    s.box = box;
    s.caption = caption;
    s.backColour = face;
    s.font = font;
    s.tabIndex = tab;
    s.toolTip = toolTip;
    return s;
}

constexpr ControlRow label(const char *name, Box box, const char16_t *caption, bool opaque, Colour back, Colour text,
                  bool border, FontStyle font, int tab)
{
    ControlRow s;
    s.kind = Kind::Label;
    s.name = name;
    s.box = box;
    s.caption = caption;
    s.opaque = opaque;
    s.backColour = back;
    s.foreColour = text;
    s.border = border;
    s.alignment = Alignment::Centre;
    s.font = font;
    s.tabIndex = tab;
    return s;
}

constexpr ControlRow timer(const char *name, int interval)
{
    ControlRow s;
    s.kind = Kind::PeriodicTimer;
    s.name = name;
    s.interval = interval;
    s.enabled = false;
    return s;
}

constexpr ControlRow picture(const char *name, Box box, const Drawing &(*drawing)(), bool enabled)
{
    ControlRow s;
    s.kind = Kind::Picture;
    s.name = name;
    s.box = box;
    s.picture = drawing;
    s.enabled = enabled;
    return s;
}

// A rectangle or an ellipse: opaque in its back colour, or filled solid in its fill colour.
constexpr ControlRow shape(Kind kind, const char *name, Box box, Colour border, int borderWidth, bool filled,
                  Colour interior)
{
    ControlRow s;
    s.kind = kind;
    s.name = name;
    s.box = box;
    s.borderColour = border;
    s.borderWidth = borderWidth;
    s.filled = filled;
    s.opaque = !filled;
    (filled ? s.fillColour : s.backColour) = interior;
    return s;
}

// Every route line is solid, 3 pixels wide, dark red.
constexpr ControlRow line(const char *name, float x1, float y1, float x2, float y2)
{
    ControlRow s;
    s.kind = Kind::Line;
    s.name = name;
    s.box = Box{x1, y1, x2, y2};
    s.foreColour = kDarkRed;
    s.borderWidth = 3;
    return s;
}

constexpr bool kEnabled = true;
constexpr bool kDisabled = false;
constexpr bool kSolid = true;
constexpr bool kOpaque = false;

} // namespace

constexpr WindowProperties kWindow{u"Скалорост", 0x00F8B583, 15915, 11625, art::kIconResource};

constexpr ControlRow kLayout[] = {
    button("Cmd1", {0, 10780, 2000, 800}, u"Время", kBlue, 9),
    timer("Timer1", 1000),
    button("Command21", {12000, 10680, 1695, 800}, u"?", kWhite, 8, kButtonFont, u"About"),
    button("Command19", {12000, 4800, 3805, 800}, u"Вершина!", kWhite, 7, kSummitFont),
    button("Command8", {13800, 5640, 2015, 800}, u"База 7", kWhite, 6),
    button("Command7", {13800, 6480, 2015, 800}, u"База 6", kWhite, 5),
    button("Command6", {13800, 7320, 2015, 800}, u"База 5", kWhite, 4),
    button("Command5", {13800, 8160, 2015, 800}, u"База 4", kWhite, 3),
    button("Command4", {13800, 9000, 2015, 800}, u"База 3", kWhite, 2),
    button("Command3", {13800, 9840, 2015, 800}, u"База 2", kWhite, 1),
    button("Command2", {13800, 10680, 2015, 800}, u"База 1", kWhite, 0),
    label("Lbl1", {2000, 10760, 1695, 825}, u"", true, kWhite, kBlack, true, kCountFont, 10),
    shape(Kind::Rectangle, "Shape5", {40, 10800, 3690, 810}, kBlue, 2, kSolid, kMaroon),
    shape(Kind::Rectangle, "Shape4", {150, 10680, 3690, 1030}, kBlue, 2, kOpaque, kBlue),
    picture("Img2", {3360, 7920, 1005, 1500}, &art::flagTurquoise, kEnabled),
    picture("Img1", {3960, 9480, 1005, 1500}, &art::flagBlue, kEnabled),
    picture("Img3", {1920, 8760, 1005, 1500}, &art::flagRed, kEnabled),
    picture("Image26", {5160, 10080, 855, 855}, &art::routeTile1, kDisabled),
    picture("Image11", {9360, 7440, 855, 855}, &art::routeTile2, kDisabled),
    line("Line1", 9720, 7920, 5760, 10440),
    label("Label2", {6720, 11040, 4695, 495}, u"Картинки: www.example.org/kartinki", false, 0, kDarkBlue, false,
          kPictureCreditFont, 13),
    picture("Image8", {0, 6600, 3135, 4455}, &art::startPicture, kDisabled),
    picture("Image5", {6600, -170, 1215, 1455}, &art::summitStar, kDisabled),
    shape(Kind::Ellipse, "Shape3", {7440, 5760, 3975, 1575}, kVeryPaleBlue, 1, kSolid, kWhite),
    shape(Kind::Ellipse, "Shape2", {7440, 7920, 3855, 1095}, kVeryPaleBlue, 1, kSolid, kWhite),
    label("Label39", {6720, 10440, 4815, 615},
          u"Компьютерная версия - учитель информатики средней школы города Энска", false, 0, kDarkBlue, false,
          kCreditFont, 12),
    picture("Image19", {1560, 5160, 855, 855}, &art::routeTile3, kDisabled),
    picture("Image20", {10200, 4200, 855, 855}, &art::routeTile4, kDisabled),
    picture("Image21", {4680, 2520, 855, 855}, &art::routeTile5, kDisabled),
    picture("Image25", {6120, -50, 855, 855}, &art::routeTile8, kDisabled),
    picture("Image24", {9240, 960, 855, 855}, &art::routeTile7, kDisabled),
    picture("Image22", {12120, 1680, 855, 855}, &art::routeTile6, kDisabled),
    line("Line7", 7200, 720, 9600, 1560),
    line("Line6", 9960, 1560, 12360, 2400),
    line("Line5", 5400, 3240, 12360, 2280),
    line("Line4", 5160, 3120, 10440, 4680),
    line("Line3", 10320, 4560, 2040, 5880),
    line("Line2", 1920, 5760, 9600, 7800),
    picture("Image4", {11760, 720, 3375, 3375}, &art::ball, kDisabled),
    label("Label1", {11880, 4680, 4095, 6975}, u"", true, kBlue, kBlack, true, kButtonFont, 11),
    picture("Image7", {9600, 3000, 1335, 1575}, &art::footprintTilted, kDisabled),
    picture("Image12", {120, 2160, 3375, 4335}, &art::firUnderCloud, kDisabled),
    picture("Image6", {10920, 3000, 855, 1935}, &art::footprintUpright, kDisabled),
    picture("Image3", {3360, 480, 1215, 2295}, &art::firTree, kDisabled),
    picture("Image2", {4080, 1560, 975, 1215}, &art::tent, kDisabled),
    picture("Image1", {6000, 6720, 7095, 1935}, &art::riverBand, kDisabled),
    picture("Image10", {4920, 720, 5175, 855}, &art::icyCrack, kDisabled),
    shape(Kind::Ellipse, "Shape1", {-2680, 360, 20880, 16015}, kSystemWindowBackground, 1, kOpaque,
          kSystemWindowBackground),
};

const std::size_t kLayoutSize = std::size(kLayout);

} // namespace board
