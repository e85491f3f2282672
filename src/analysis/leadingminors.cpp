// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/leadingminors.h"

#include "core/determinant.h"
#include "core/numbertext.h"

#include <QCoreApplication>

#include <array>

namespace tabulix {

namespace {

// Indexed by order − 2. The caption of order 6 has no blank before "阶", as designed.
const std::array<const char*, LeadingMinorButtonCount> Captions = {
    QT_TRANSLATE_NOOP("LeadingMinors", "2 阶行列式"), QT_TRANSLATE_NOOP("LeadingMinors", "3 阶行列式"),
    QT_TRANSLATE_NOOP("LeadingMinors", "4 阶行列式"), QT_TRANSLATE_NOOP("LeadingMinors", "5 阶行列式"),
    QT_TRANSLATE_NOOP("LeadingMinors", "6阶行列式"),  QT_TRANSLATE_NOOP("LeadingMinors", "7 阶行列式"),
    QT_TRANSLATE_NOOP("LeadingMinors", "8 阶行列式"), QT_TRANSLATE_NOOP("LeadingMinors", "9 阶行列式"),
};

// Each message text ends in two blanks before the value.
const std::array<const char*, LeadingMinorButtonCount> Messages = {
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [二阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [三阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [四阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [五阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [六阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [七阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [八阶行列式] 的值 ==  "),
    QT_TRANSLATE_NOOP("LeadingMinors", "左上角的 [九阶行列式] 的值 ==  "),
};

bool IsButton(int button)
{
    // Buttons count from 0 and orders from 2, so callers with an order pass order − 2: order 1
    // becomes -1 and order 10 becomes 8, and both are refused. The same test keeps the index
    // within Captions and Messages.
    return button >= 0 && button < LeadingMinorButtonCount;
}

Matrix LeadingBlock(const DataMatrix& data, int order)
{
    // A separate matrix of exactly order × order, copied with indices from 1. The data's row and
    // column counts are not consulted here; LeadingMinorEnabled is where they are compared with
    // the order.
    Matrix block(order, order);
    for (int i = 1; i <= order; ++i)
        for (int j = 1; j <= order; ++j)
            block(i, j) = At(At(data.V, i), j);
    return block;
}

} // namespace

QString LeadingMinorCaption(int button)
{
    if (!IsButton(button))
        return {};
    // The table holds source texts that are only marked for translation, so the lookup happens on
    // each call and follows the translator installed at that time. The context must stay the one
    // used in the table's marks, or no translation is found.
    return QCoreApplication::translate("LeadingMinors", At(Captions, button));
}

bool LeadingMinorEnabled(const DataMatrix& data, int button)
{
    if (!IsButton(button))
        return false;
    const int order = button + SmallestLeadingMinorOrder;
    // Both dimensions must reach the order: button 3 stands for order 5, so data of 5 rows and 4
    // valid columns leave it disabled.
    return data.RowCount >= order && data.ValidColumnCount >= order;
}

std::optional<UserMessage> LeadingMinorMessage(const DataMatrix& data, int order)
{
    // This call also does the range check: once it yields a value, order − 2 is a valid index into
    // Messages.
    const std::optional<double> value = LeadingMinorDeterminant(data, order);
    if (!value)
        return std::nullopt;
    return ProgramMessage(
        QCoreApplication::translate("LeadingMinors", At(Messages, order - SmallestLeadingMinorOrder)) +
        NumberText(*value));
}

std::optional<double> LeadingMinorDeterminant(const DataMatrix& data, int order)
{
    if (!IsButton(order - SmallestLeadingMinorOrder))
        return std::nullopt;
    return Determinant(order, LeadingBlock(data, order));
}

} // namespace tabulix
