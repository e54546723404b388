// A plain Qt window that carries the board's words and nothing else, for bench/run to set
// the board's start against what any window with the same text must pay: 1061 × 775, ten
// push buttons in the bold serif, four labels, the Cyrillic title; no pictures, no shapes.
//   peer_window start   quits after its first frame, having printed "frame"
#include "FirstFrame.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <cstdio>

namespace {

enum class Face { Button, Summit, Credit, Underlined, Sans, SansCount };

// In pixels, where the board has its controls of the same kind.
struct Item {
    bool button;
    QRect box;
    const char16_t *text;
    Face face;
};

const Item kItems[] = {
    {true, {0, 719, 133, 53}, u"Время", Face::Button},
    {true, {800, 712, 113, 53}, u"?", Face::Button},
    {true, {800, 320, 254, 53}, u"Вершина!", Face::Summit},
    {true, {920, 376, 134, 53}, u"База 7", Face::Button},
    {true, {920, 432, 134, 53}, u"База 6", Face::Button},
    {true, {920, 488, 134, 53}, u"База 5", Face::Button},
    {true, {920, 544, 134, 53}, u"База 4", Face::Button},
    {true, {920, 600, 134, 53}, u"База 3", Face::Button},
    {true, {920, 656, 134, 53}, u"База 2", Face::Button},
    {true, {920, 712, 134, 53}, u"База 1", Face::Button},
    {false, {448, 736, 313, 33}, u"Картинки: www.example.org/kartinki", Face::Underlined},
    {false, {448, 696, 321, 41}, u"Компьютерная версия - учитель информатики средней школы города Энска", Face::Credit},
    {false, {133, 717, 113, 55}, u"", Face::SansCount},
    {false, {792, 312, 273, 465}, u"", Face::Sans},
};

// The board's sizes: 18 points is 24 pixels, 9.75 is 13, 26.25 is 35.
QFont fontOf(Face face)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    switch (face) {
    case Face::Button:
        font.setPixelSize(24);
        font.setBold(true);
        break;
    case Face::Summit:
        font.setPixelSize(24);
        font.setBold(true);
        font.setItalic(true);
        font.setUnderline(true);
        break;
    case Face::Credit:
        font.setPixelSize(13);
        break;
    case Face::Underlined:
        font.setPixelSize(13);
        font.setUnderline(true);
        break;
    case Face::Sans:
        font = QFont(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(24);
        font.setBold(true);
        break;
    case Face::SansCount:
        font = QFont(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(35);
        font.setBold(true);
        font.setItalic(true);
        break;
    }
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode != u"start") {
        std::fprintf(stderr, "usage: peer_window start\n");
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Скалорост"));
    window.setFixedSize(1061, 775);
    for (const Item &item : kItems) {
        const QString text = QString::fromUtf16(item.text);
        QWidget *control = item.button ? static_cast<QWidget *>(new QPushButton(text, &window))
                                       : new QLabel(text, &window);
        if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            label->setWordWrap(true);
        }
        control->setFont(fontOf(item.face));
        control->setGeometry(item.box);
    }
    FirstFrame firstFrame(window, [] {
        std::printf("frame\n");
        std::fflush(stdout);
        QApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
