#pragma once

#include "toolkit/Label.h"
#include "toolkit/PeriodicTimer.h"
#include "toolkit/Picture.h"
#include "toolkit/Window.h"

#include <cstdint>

// The game's one window: the board of its layout table, its two time fields and the
// handlers of the sixteen events it binds.
class Form1 : public toolkit::Window
{
public:
    Form1();

    void Form_Load();
    void form_dragDrop(toolkit::Control &source, float x, float y);

    void Cmd1_Click();
    void Timer1_Timer();

    void Img1_MouseDown(std::int16_t Button, std::int16_t shift, float x, float y);
    void Img2_MouseDown(std::int16_t Button, std::int16_t shift, float x, float y);
    void Img3_MouseDown(std::int16_t Button, std::int16_t shift, float x, float y);

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command19_Click();
    void Command21_Click();

    toolkit::TimeValue StartTime;
    toolkit::TimeValue TickTime;

    toolkit::PeriodicTimer &Timer1;
    toolkit::Label &Lbl1;
    toolkit::Picture &Img1;
    toolkit::Picture &Img2;
    toolkit::Picture &Img3;
};
