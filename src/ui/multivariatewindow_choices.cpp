// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/multivariatewindow.h"

#include "terms/termkinds.h"

#include <QComboBox>
#include <QLineEdit>

namespace tabulix {

// Saves the window's choices and puts them back. The saved set carries the shape of its data, and
// applyChoices ignores a set made on another shape. Indexes out of range are replaced or skipped,
// then the old result is cleared and the choices are shown.
MultivariateWindowChoices FormXgDuoYuan::choices() const
{
    return {ShapeOfWorkspace(m_workspace), readChoices(), m_comboWCX->currentIndex(),
            m_comboWei->currentIndex()};
}

void FormXgDuoYuan::applyChoices(const MultivariateWindowChoices& choices)
{
    if (isRunning() || choices.shape != ShapeOfWorkspace(m_workspace))
        return;
    MultivariateChoices checked = choices.columns;
    for (int column = 1; column <= MaxColumns; ++column) {
        MultivariateColumn& choice = At(checked.columns, column);
        if (choice.option < 0 || choice.option >= ParameterOptionCount)
            choice.option = 0;
        const int kind = choice.kind >= 0 && choice.kind < TermKindCount ? choice.kind : 0;
        // Starts each column as linear, so a kind that is refused leaves 0 behind; 0 itself needs
        // no check.
        choice.kind = 0;
        if (kind != 0 && column <= m_workspace.columns)
            ChooseMultivariateKind(checked, m_workspace, column, kind);
    }
    resetResult();
    showChoices(checked);
    for (int column = 1; column <= m_workspace.columns; ++column) {
        const int kind = At(checked.columns, column).kind;
        if (kind != 0)
            At(m_columns, column).textCS->setText(At(TermKindCatalogue(), kind).formulaText);
    }
    showTermCount(checked);
    if (choices.errorBaselineItem >= 0 && choices.errorBaselineItem < m_comboWCX->count()) {
        // setCurrentIndex does not emit activated, so the baseline has to be passed to the
        // settings by hand.
        m_comboWCX->setCurrentIndex(choices.errorBaselineItem);
        SetErrorBaseline(m_settings, m_comboWCX->currentText());
    }
    if (choices.decimalsItem >= 0 && choices.decimalsItem < m_comboWei->count())
        m_comboWei->setCurrentIndex(choices.decimalsItem);
}

} // namespace tabulix
