/*
 * Keeps a control's box in fractional twips, so that pixel rounding for the widget never feeds
 * back into the stored position.
 */
#include "Control.h"

#include "Twips.h"

#include <QWidget>

namespace toolkit {

Control::Control(const char *name, Kind kind, const Box &box)
    : m_name(name), m_kind(kind), m_box(box)
{
}

void Control::Move(float left, std::optional<float> top, std::optional<float> width,
                   std::optional<float> height)
{
    m_box.left = left;
    m_box.top = top.value_or(m_box.top);
    m_box.width = width.value_or(m_box.width);
    m_box.height = height.value_or(m_box.height);
    boxChanged();
}

void Control::boxChanged()
{
    // A control without a widget still keeps its new box.
    if (QWidget *w = widget())
        w->setGeometry(toPixels(m_box.left), toPixels(m_box.top), toPixels(m_box.width),
                       toPixels(m_box.height));
}

} // namespace toolkit
