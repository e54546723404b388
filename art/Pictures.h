#pragma once

#include "toolkit/Drawing.h"

class QIcon;

// The board's 21 pictures. Each function returns one shared, immutable drawing.
namespace art {

const toolkit::Drawing &routeTile1();
const toolkit::Drawing &routeTile2();
const toolkit::Drawing &routeTile3();
const toolkit::Drawing &routeTile4();
const toolkit::Drawing &routeTile5();
const toolkit::Drawing &routeTile6();
const toolkit::Drawing &routeTile7();
const toolkit::Drawing &routeTile8();

const toolkit::Drawing &riverBand();        // Image1
const toolkit::Drawing &tent();             // Image2
const toolkit::Drawing &firTree();          // Image3
const toolkit::Drawing &ball();             // Image4
const toolkit::Drawing &summitStar();       // Image5
const toolkit::Drawing &footprintUpright(); // Image6
const toolkit::Drawing &footprintTilted();  // Image7
const toolkit::Drawing &startPicture();     // Image8, the one bitmap
const toolkit::Drawing &icyCrack();         // Image10
const toolkit::Drawing &firUnderCloud();    // Image12

const toolkit::Drawing &flagBlue();         // Img1
const toolkit::Drawing &flagTurquoise();    // Img2
const toolkit::Drawing &flagRed();          // Img3

// The program's icon, made of the icon file's images.
QIcon programIcon();

} // namespace art
