/*
 * Chooses the program's font from the installed families and applies it to the whole application.
 */
#include "ui/platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace tabulix {

QFont ProgramFont()
{
    constexpr int PointSize = 9; // the size the window layouts are drawn for
    const QStringList families = QFontDatabase::families();
    // The same font can be listed under its Chinese or its English name, so both are tried before
    // the fallback.
    const QString family = families.contains(QStringLiteral("宋体")) ? QStringLiteral("宋体")
                           : families.contains(QStringLiteral("SimSun"))
                               ? QStringLiteral("SimSun")
                               : QStringLiteral("Noto Serif CJK SC");
    QFont font(family, PointSize);
    font.setStyleHint(QFont::Serif);
    return font;
}

void UseProgramFont()
{
    QApplication::setFont(ProgramFont());
}

} // namespace tabulix
