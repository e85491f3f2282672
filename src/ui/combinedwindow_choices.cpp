// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/combinedwindow.h"

#include "workspace/datamatrix.h"

#include <QCheckBox>
#include <QComboBox>

namespace tabulix {
namespace {

bool SelectItem(QComboBox& list, int item)
{
    if (item < 0 || item >= list.count())
        return false;
    list.setCurrentIndex(item);
    return true;
}

} // namespace

CombinedWindowChoices FormXgHunYuan::choices() const
{
    return {ShapeOfData(m_data), readChoices(), m_comboWCX->currentIndex()};
}

void FormXgHunYuan::applyChoices(const CombinedWindowChoices& choices)
{
    if (choices.shape != ShapeOfData(m_data))
        return;
    for (int k = 0; k < CombinedSelectorCount; ++k)
        SelectItem(*At(m_comboXZ, k), At(choices.choices.selectors, k).column - 1);
    for (int op = 0; op < CombinedOperatorCount; ++op)
        SelectItem(*At(m_comboFuHao, op), At(choices.choices.operators, op));
    for (int group = 2; group <= 3; ++group) {
        At(m_checkCs, group)->setChecked(group == 2 ? choices.choices.vTicked : choices.choices.wTicked);
        groupClicked(group);
    }
    // Each kind through the window's own check, so that a kind the data now refuses says so
    // and falls back as a choice by hand would.
    for (int k = 0; k < CombinedSelectorCount; ++k) {
        if (SelectItem(*At(m_comboFx, k), At(choices.choices.selectors, k).kind))
            selectorChosen(k);
    }
    showExpressions(readChoices());
    if (SelectItem(*m_comboWCX, choices.errorBaselineItem))
        errorBaselineChosen(choices.errorBaselineItem);
}

} // namespace tabulix
