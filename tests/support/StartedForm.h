#pragma once

#include "FakeClock.h"
#include "FakeDesktop.h"
#include "RecordingMessageBox.h"

#include "board/Form1.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <vector>

// A board as the program opens it, with a clock, a message box and a desktop that the
// test holds: a 1920 × 1200 screen and a frame of 1 pixel with a 20-pixel caption.
struct StartedForm {
    int seconds = 0;
    std::vector<RecordingMessageBox::Call> boxes;
    std::unique_ptr<Form1> form;
    FakeDesktop *desktop = nullptr;

    // beforeStart runs on the board as it is made, before its Load and its first frame.
    explicit StartedForm(std::function<void()> whileBoxOpen = {}, const std::function<void(Form1 &)> &beforeStart = {})
    {
        form = std::make_unique<Form1>();
        if (beforeStart)
            beforeStart(*form);
        form->setClock(std::make_unique<FakeClock>(&seconds));
        form->setMessageBox(std::make_unique<RecordingMessageBox>(&boxes, std::move(whileBoxOpen)));
        auto fake = std::make_unique<FakeDesktop>(QSize(1920, 1200), QMargins(1, 20, 1, 1));
        desktop = fake.get();
        form->setDesktop(std::move(fake));
        form->start();
        QApplication::setActiveWindow(form->widget());
        if (!QTest::qWaitForWindowExposed(form->widget()))
            qFatal("the board was never exposed");
    }
};

