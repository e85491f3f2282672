// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accessiblenames.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>

namespace tabulix {
namespace {

// Turns captions into text for screen readers and attaches it to widgets as accessible names.
// SpokenCaption closes up spaced Chinese characters through WithoutSpacing, then replaces arrows
// by a comma and drops a closing colon. NameByLabel applies the result to one input,
// NameSpacedCaptions to a window's buttons.
bool IsIdeograph(QChar c)
{
    return c.script() == QChar::Script_Han;
}

// The blanks between two Chinese characters, which only space the caption out.
QString WithoutSpacing(const QString& caption)
{
    QString spoken;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        const QChar c = caption.at(k);
        if (c == u' ' && !spoken.isEmpty() && IsIdeograph(spoken.back())) {
            qsizetype next = k;
            while (next < caption.size() && caption.at(next) == u' ')
                ++next;
            if (next < caption.size() && IsIdeograph(caption.at(next))) {
                // The loop's ++k then lands on the ideograph itself. In "误 差 a" the first blank
                // goes, while the second stays because a letter follows it.
                k = next - 1;
                continue;
            }
        }
        spoken += c;
    }
    return spoken;
}

} // namespace

QString SpokenCaption(const QString& caption)
{
    static const QRegularExpression arrow(QStringLiteral("\\s*=+>\\s*"));
    static const QRegularExpression colon(QStringLiteral("[:：]\\s*$"));
    QString spoken = WithoutSpacing(caption);
    const bool chinese = std::any_of(caption.begin(), caption.end(), IsIdeograph);
    spoken.replace(arrow, chinese ? QStringLiteral("，") : QStringLiteral(", "));
    spoken.remove(colon);
    return spoken.simplified();
}

void NameByLabel(QLabel& label, QWidget& input)
{
    label.setBuddy(&input);
    input.setAccessibleName(SpokenCaption(label.text()));
}

void NameSpacedCaptions(QWidget& window)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        const QString spoken = SpokenCaption(button->text());
        // Compared with the trimmed text, so that a caption which reads the same either way gets
        // no name of its own.
        if (button->accessibleName().isEmpty() && spoken != button->text().trimmed())
            button->setAccessibleName(spoken);
    }
}

} // namespace tabulix
