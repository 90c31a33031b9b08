// Whether a control shows its whole caption: measured in the control's own
// font against the room inside it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextLayout>
#include <algorithm>

#include "platform/controls.h"

namespace nenrix::testing {

// A label shows its whole text on one line as wide as the text, or wraps it
// onto lines that its height holds; and it lies inside its window.
inline ::testing::AssertionResult LabelShowsWholeText(const QLabel* label) {
  const QString name = label->objectName();
  const QRect inside = label->contentsRect();
  if (label->wordWrap()) {
    // The last line needs only its characters' height, not the line spacing
    // below them (a 12 px label holds one line of 12 px characters).
    const int spacingBelow = label->fontMetrics().height() - QFontInfo(label->font()).pixelSize();
    const int needed = label->heightForWidth(label->width()) - std::max(spacingBelow, 0);
    if (needed > label->height()) {
      return ::testing::AssertionFailure() << name.toStdString() << " wraps into " << needed
                                           << " px but is " << label->height() << " px high";
    }
    // A word wider than the label runs past it unless the label breaks long words.
    const auto* ours = qobject_cast<const platform::TLabel*>(label);
    QTextOption option;
    option.setWrapMode(ours && ours->BreaksLongWords() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                       : QTextOption::WordWrap);
    QTextLayout layout(label->text(), label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(inside.width());
      if (line.naturalTextWidth() > inside.width()) {
        return ::testing::AssertionFailure()
               << name.toStdString() << " has a line of " << line.naturalTextWidth() << " px in "
               << inside.width();
      }
    }
    layout.endLayout();
  } else {
    const int advance = label->fontMetrics().horizontalAdvance(label->text());
    if (advance > inside.width()) {
      return ::testing::AssertionFailure()
             << name.toStdString() << " needs " << advance << " px, has " << inside.width();
    }
  }
  const QRect inWindow(label->mapTo(label->window(), QPoint(0, 0)), label->size());
  if (!label->window()->rect().contains(inWindow)) {
    return ::testing::AssertionFailure() << name.toStdString() << " runs past its window";
  }
  return ::testing::AssertionSuccess();
}

// A button's caption, with its picture and the style's margins, fits the
// button; a check box's or radio button's caption fits beside its indicator.
inline ::testing::AssertionResult ButtonShowsWholeCaption(const QAbstractButton* button) {
  QString text = button->text();
  text.remove(u'&');
  while (text.endsWith(QChar(0x3000))) text.chop(1);  // padding that is not drawn
  int room = button->contentsRect().width();
  if (!button->icon().isNull()) room -= button->iconSize().width() + 4;
  const QStyle* style = button->style();
  if (button->inherits("QCheckBox")) {
    room -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
  } else if (button->inherits("QRadioButton")) {
    room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
  } else {
    room -= style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
  }
  // What a too narrow button cuts is ink: the blank a last character leaves
  // after itself (part of its advance) may run under the edge.
  const QFontMetrics metrics = button->fontMetrics();
  const int needed =
      std::min(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
  if (needed > room) {
    return ::testing::AssertionFailure()
           << button->objectName().toStdString() << " needs " << needed << " px, has " << room;
  }
  return ::testing::AssertionSuccess();
}

// A drop-down list shows each of its items whole when it is chosen: every
// item fits the list's text field (its room beside the arrow).
inline ::testing::AssertionResult ComboShowsEveryItem(const QComboBox* list) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  option.editable = list->isEditable();
  option.frame = list->hasFrame();
  const int room =
      list->style()
          ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
          .width();
  const QFontMetrics metrics = list->fontMetrics();
  for (int i = 0; i < list->count(); ++i) {
    const QString item = list->itemText(i);
    const int needed =
        std::min(metrics.horizontalAdvance(item), metrics.boundingRect(item).right() + 1);
    if (needed > room) {
      return ::testing::AssertionFailure()
             << list->objectName().toStdString() << ": " << item.toStdString() << " needs "
             << needed << " px, has " << room;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace nenrix::testing
