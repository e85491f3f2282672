// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/errorreportwindow.h"
#include "ui/statisticswindow.h"

#include <QComboBox>

namespace tabulix {

// Saves and restores the decimals of two windows as a list index: choices() gives the current one,
// -1 while nothing is chosen, and applyChoices() ignores an index outside the list and otherwise
// sets m_firstItem without moving the list.
DecimalsChoices FormTongJi::choices() const
{
    return {m_comboWei->currentIndex()};
}

void FormTongJi::applyChoices(const DecimalsChoices& choices)
{
    if (choices.decimalsItem >= 0 && choices.decimalsItem < m_comboWei->count())
        m_firstItem = choices.decimalsItem;
}

DecimalsChoices FormWuCha::choices() const
{
    return {m_comboWei->currentIndex()};
}

void FormWuCha::applyChoices(const DecimalsChoices& choices)
{
    if (choices.decimalsItem >= 0 && choices.decimalsItem < m_comboWei->count())
        m_firstItem = choices.decimalsItem;
}

} // namespace tabulix
