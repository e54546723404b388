/*
 * Connects the board's window to its behaviour. The constructor builds the window from the layout
 * table, then registers every row of one binding table with the toolkit. A click on Cmd1 starts a
 * count that Timer1 carries on in Lbl1, a press on one of the three Img pictures starts a drag
 * that ends in form_dragDrop, and the Command buttons show message boxes. StartTime and the
 * caption of Lbl1 carry the count from tick to tick.
 */
#include "Form1.h"

#include "Colours.h"
#include "LayoutTable.h"
#include "Messages.h"

#include "toolkit/Text.h"

#include <variant>

namespace {

using board::kBlack;
using board::kDarkRed;
using board::kWhite;
using toolkit::Picture;

using Plain = void (Form1::*)();
using MouseDown = void (Form1::*)(std::int16_t, std::int16_t, float, float);
using DragDrop = void (Form1::*)(toolkit::Control &, float, float);

// The event picks both the toolkit call and the variant alternative, so a new value needs its own
// case in the constructor's switch.
enum class Event { Load, DragDrop, Click, Timer, MouseDown };

struct Binding {
    const char *object;
    Event event;
    // Load, Click and Timer rows must hold a Plain; on a mismatch std::get throws
    // std::bad_variant_access out of the constructor.
    std::variant<Plain, MouseDown, DragDrop> handler;
};

// Every event the program handles, one row each; all others get the toolkit's default.
const Binding kBindings[] = {
    {"Form1", Event::Load, &Form1::Form_Load},
    {"Form1", Event::DragDrop, &Form1::form_dragDrop},
    {"Cmd1", Event::Click, &Form1::Cmd1_Click},
    {"Timer1", Event::Timer, &Form1::Timer1_Timer},
    {"Img1", Event::MouseDown, &Form1::Img1_MouseDown},
    {"Img2", Event::MouseDown, &Form1::Img2_MouseDown},
    {"Img3", Event::MouseDown, &Form1::Img3_MouseDown},
    {"Command2", Event::Click, &Form1::Command2_Click},
    {"Command3", Event::Click, &Form1::Command3_Click},
    {"Command4", Event::Click, &Form1::Command4_Click},
    {"Command5", Event::Click, &Form1::Command5_Click},
    {"Command6", Event::Click, &Form1::Command6_Click},
    {"Command7", Event::Click, &Form1::Command7_Click},
    {"Command8", Event::Click, &Form1::Command8_Click},
    {"Command19", Event::Click, &Form1::Command19_Click},
    {"Command21", Event::Click, &Form1::Command21_Click},
};

} // namespace

// The base class is initialised first, so these lookups by name come after it has received the
// layout table, whose rows must match each name and type.
Form1::Form1()
    : toolkit::Window(board::kWindow, board::kLayout, board::kLayoutSize),
      Timer1(control<toolkit::PeriodicTimer>("Timer1")),
      Lbl1(control<toolkit::Label>("Lbl1")),
      Img1(control<toolkit::Picture>("Img1")),
      Img2(control<toolkit::Picture>("Img2")),
      Img3(control<toolkit::Picture>("Img3"))
{
    for (const Binding &b : kBindings) {
        switch (b.event) {
        case Event::Load:
            // The closure copies h but keeps this as a pointer, so no handler may run once the
            // form is gone.
            onLoad([this, h = std::get<Plain>(b.handler)] { (this->*h)(); });
            break;
        case Event::DragDrop:
            onDragDrop([this, h = std::get<DragDrop>(b.handler)](toolkit::Control &source, float x, float y) {
                (this->*h)(source, x, y);
            });
            break;
        case Event::Click:
            onClick(b.object, [this, h = std::get<Plain>(b.handler)] { (this->*h)(); });
            break;
        case Event::Timer:
            onTimer(b.object, [this, h = std::get<Plain>(b.handler)] { (this->*h)(); });
            break;
        case Event::MouseDown:
            onMouseDown(b.object, [this, h = std::get<MouseDown>(b.handler)](std::int16_t Button, std::int16_t shift,
                                                                             float x, float y) {
                (this->*h)(Button, shift, x, y);
            });
            break;
        }
    }
}

void Form1::Form_Load()
{
    const float screenWidth = ScreenWidth();
    const float outerWidth = Width();
    const float screenHeight = ScreenHeight();
    const float outerHeight = Height();
    // Centred across; of the free height a sixth lies above the window.
    const float top = (screenHeight - outerHeight) / 6;
    const float left = (screenWidth - outerWidth) / 2;
    Move(left, top);

    // These places replace those in the layout table, and kFlagStarts in the storm tests repeats
    // them, so change both together.
    Img2.Move(4020, 10200);
    Img3.Move(4020, 9000);
    Img1.Move(4140, 9720);
}

// The pointer ends up half across and a quarter down the dropped control: one of 1005 by 1500
// dropped at (5000, 6000) moves to (4497.5, 5625).
void Form1::form_dragDrop(toolkit::Control &source, float x, float y)
{
    const float width = source.Width();
    const float left = x - width / std::int16_t(2);
    const float height = source.Height();
    const float top = y - height / std::int16_t(4);
    source.Move(left, top);
}

void Form1::Cmd1_Click()
{
    Timer1.setEnabled(true);
    // Must come before the direct tick, which subtracts this second; that call updates the caption
    // at once instead of an interval later.
    StartTime = Now();
    Timer1_Timer();
}

void Form1::Timer1_Timer()
{
    Lbl1.setBackColor(kWhite);
    Lbl1.setForeColor(kBlack);
    TickTime = Now();
    // The caption is the count: the tick that finds 59 stops it.
    if (toolkit::Val(Lbl1.Caption()) == 59) {
        Lbl1.setBackColor(kDarkRed);
        Lbl1.setForeColor(kWhite);
        Lbl1.setCaption(toolkit::CStr(60));
        // Ticks stay off until Cmd1_Click enables the timer again. The 60 left in the caption is
        // not 59, so that start takes the other branch.
        Timer1.setEnabled(false);
    } else {
        // Only the second within the minute is compared: started at second 50, a tick at second 5
        // gives 5 - 50 + 60 = 15. The result stays within 0 to 59.
        const int t = toolkit::Second(TickTime);
        const int s = toolkit::Second(StartTime);
        Lbl1.setCaption(toolkit::CStr(t < s ? t - s + 60 : t - s));
    }
}

void Form1::Img1_MouseDown(std::int16_t, std::int16_t, float, float)
{
    Img1.Drag(Picture::kBeginDrag);
}

void Form1::Img2_MouseDown(std::int16_t, std::int16_t, float, float)
{
    Img2.Drag(Picture::kBeginDrag);
}

void Form1::Img3_MouseDown(std::int16_t, std::int16_t, float, float)
{
    Img3.Drag(Picture::kBeginDrag);
}

namespace {

void showMessage(toolkit::Window &window, const board::Message &message)
{
    window.MsgBox(message.text, message.style, message.title);
}

} // namespace

// The index is the number in the name less 2, so Command8 reads index 6, the last of the seven.
void Form1::Command2_Click() { showMessage(*this, board::kBaseMessages[0]); }
void Form1::Command3_Click() { showMessage(*this, board::kBaseMessages[1]); }
void Form1::Command4_Click() { showMessage(*this, board::kBaseMessages[2]); }
void Form1::Command5_Click() { showMessage(*this, board::kBaseMessages[3]); }
void Form1::Command6_Click() { showMessage(*this, board::kBaseMessages[4]); }
void Form1::Command7_Click() { showMessage(*this, board::kBaseMessages[5]); }
void Form1::Command8_Click() { showMessage(*this, board::kBaseMessages[6]); }
void Form1::Command19_Click() { showMessage(*this, board::kSummitMessage); }
void Form1::Command21_Click() { showMessage(*this, board::kRulesMessage); }
