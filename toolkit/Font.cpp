/*
 * Builds a QFont from a layout row's font style.
 */
#include "Font.h"

#include "Twips.h"

namespace toolkit {

QFont boardFont(const FontStyle &row)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    // 12 points make 240 twips, hence 16 pixels; setPixelSize needs at least 1.
    font.setPixelSize(qMax(1, qRound(row.points * 20.0f / kTwipsPerPixel)));
    font.setBold(row.bold);
    font.setItalic(row.italic);
    font.setUnderline(row.underline);
    return font;
}

} // namespace toolkit
