// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graphwindow.h"
#include "ui/widgets/figurecontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tabulix {
namespace {

void SelectItem(QComboBox& list, int item)
{
    if (item >= 0 && item < list.count())
        list.setCurrentIndex(item);
}

void TickIfEnabled(QCheckBox& box, bool ticked)
{
    if (box.isEnabled())
        box.setChecked(ticked);
}

} // namespace

GraphChoices FormXgFenXi::choices() const
{
    // What a drawing reads, and the list positions behind the texts it reads of the lists.
    const GraphDrawingRequest drawing = readDrawing();
    const GraphAxisControls& axes = drawing.axisControls;
    GraphChoices choices;
    choices.shape = ShapeOfSelection(m_settings.Selection);
    choices.function = m_comboFx->currentIndex();
    choices.linearTermItem = m_comboDieJia->currentIndex();
    choices.swapped = m_checkShunXu->isChecked();
    choices.multipleItem = m_comboBS->currentIndex();
    choices.yDivisionsItem = m_comboYG->currentIndex();
    choices.xDivisionsItem = m_comboXG->currentIndex();
    choices.customY = axes.customY;
    choices.customX = axes.customX;
    choices.yLow = axes.yLow;
    choices.yHigh = axes.yHigh;
    choices.xLow = axes.xLow;
    choices.xHigh = axes.xHigh;
    choices.handSet = drawing.handSet;
    choices.parameters = drawing.parameterTexts;
    choices.title = drawing.title;
    choices.verticalTitle = drawing.verticalTitle;
    choices.horizontalTitle = drawing.horizontalTitle;
    choices.axisTitles = drawing.axisTitles;
    choices.centreCross = drawing.centreCross;
    choices.curve = drawing.curve;
    choices.whiteBackground = drawing.background == GraphBackground::White;
    choices.figure = m_figureControls->choices();
    return choices;
}

void FormXgFenXi::applyChoices(const GraphChoices& choices)
{
    if (choices.shape != ShapeOfSelection(m_settings.Selection))
        return;
    // In the order in which the controls' own handlers overwrite each other: the order box
    // reloads the points and clears the hand-set axes, a function fills the parameter and
    // axis boxes, and only then are the boxes the user typed put back.
    TickIfEnabled(*m_checkShunXu, choices.swapped);
    SelectItem(*m_comboBS, choices.multipleItem);
    SelectItem(*m_comboYG, choices.yDivisionsItem);
    SelectItem(*m_comboXG, choices.xDivisionsItem);
    SelectItem(*m_comboDieJia, choices.linearTermItem);
    SelectItem(*m_comboFx, choices.function);
    TickIfEnabled(*m_checkYo, choices.customY);
    TickIfEnabled(*m_checkXo, choices.customX);
    TickIfEnabled(*m_checkCs, choices.handSet);
    m_yo.box->setText(choices.yLow);
    m_y9.box->setText(choices.yHigh);
    m_xo.box->setText(choices.xLow);
    m_x9.box->setText(choices.xHigh);
    for (std::size_t i = 0; i < 4; ++i)
        m_textCS[i]->setText(choices.parameters[i]);
    m_textBT->setText(choices.title);
    m_textSuBT->setText(choices.verticalTitle);
    m_textHengBT->setText(choices.horizontalTitle);
    m_checkZhouMing->setChecked(choices.axisTitles);
    m_checkLianXian->setChecked(choices.centreCross);
    m_checkHanShu->setChecked(choices.curve);
    m_background = choices.whiteBackground ? GraphBackground::White : GraphBackground::LightOrange;
    draw();
    m_figureControls->applyChoices(choices.figure);
}

} // namespace tabulix
