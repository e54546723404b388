/*
 * Builds a font sized in pixels, at least 1 since setPixelSize rejects 0; 18 points are 360 twips.
 */
#include "Font.h"

#include "Twips.h"

namespace toolkit {

QFont boardFont(const FontSpec &spec)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(qMax(1, qRound(spec.points * 20.0f / kTwipsPerPixel)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

} // namespace toolkit
