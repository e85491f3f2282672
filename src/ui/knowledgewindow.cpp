// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/knowledgewindow.h"

#include "analysis/knowledgefigure.h"
#include "ui/platform/prompts.h"
#include "ui/widgets/background.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/knowledgefigure.h"
#include "ui/widgets/toolwindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tabulix {
namespace {

// Builds the knowledge page: a title row with a link label, a column of headings and definitions,
// and below them a figure beside a worked example. The constructor calls buildControls, which asks
// one method for each part and stacks the returned layouts. The labels get their parent as they
// are made, and the layouts get an owner only when they are added to the outer one. Clicks on the
// link arrive through the event filter, because a plain label has no click signal.
constexpr int ExampleWidth = 380;

// Changes a copy of the label's own font, so the family and size stay as they were and only the
// weight differs.
QLabel* MakeHeading(const QString& name, const QString& caption, QWidget* parent)
{
    QLabel* label = MakeLabel(name, caption, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* MakeText(const QString& name, const QString& caption, QWidget* parent)
{
    QLabel* label = MakeLabel(name, caption, parent);
    // A free function has no translation context of its own, so it borrows the dialog's.
    label->setToolTip(FormZhiShi::tr("知识"));
    // Without wrapping, each paragraph would be one long line and would force the window to that
    // width.
    label->setWordWrap(true);
    return label;
}

} // namespace

FormZhiShi::FormZhiShi(Prompts& prompts, QWidget* parent) : QDialog(parent), m_prompts(prompts)
{
    SetUpToolWindow(*this, QStringLiteral("FormZhiShi"), tr(" 基础知识"));
    buildControls();
    FinishToolWindow(*this);
}

void FormZhiShi::buildControls()
{
    auto* figure = new KnowledgeFigure(this);
    figure->setObjectName(QStringLiteral("Image1"));

    auto* lower = new QHBoxLayout;
    // Top alignment keeps the figure from being stretched to the height of the text column beside
    // it.
    lower->addWidget(figure, 0, Qt::AlignTop);
    lower->addSpacing(12);
    lower->addLayout(buildExample());

    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(18, 12, 18, 16);
    whole->addLayout(buildTitleRow());
    whole->addLayout(buildDefinitions());
    whole->addSpacing(6);
    whole->addLayout(lower);
}

QLayout* FormZhiShi::buildTitleRow()
{
    // MakeHeading has already made the font bold; copying it and changing only the size keeps
    // that.
    QLabel* title = MakeHeading(QStringLiteral("LabelName"), tr("《Tabulix》-- 基础知识"), this);
    QFont titleFont = title->font();
    titleFont.setPointSize(16);
    title->setFont(titleFont);

    // Kept as a member because eventFilter recognises the link by comparing pointers.
    m_labelA0 = new QLabel(tr("更多知识就去百度查查吧！"), this);
    m_labelA0->setObjectName(QStringLiteral("LabelA0"));
    m_labelA0->setToolTip(tr("网上知识"));
    m_labelA0->setCursor(Qt::PointingHandCursor);
    QFont linkFont = m_labelA0->font();
    linkFont.setUnderline(true);
    m_labelA0->setFont(linkFont);
    QPalette linkPalette = m_labelA0->palette();
    // WindowText is the palette role a label paints its text with.
    linkPalette.setColor(QPalette::WindowText, QColor(0, 0, 200));
    m_labelA0->setPalette(linkPalette);
    m_labelA0->installEventFilter(this);

    auto* row = new QHBoxLayout;
    row->addWidget(title);
    row->addStretch();
    row->addWidget(m_labelA0, 0, Qt::AlignBottom);
    return row;
}

QLayout* FormZhiShi::buildDefinitions()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(MakeHeading(QStringLiteral("LabelA1"), tr("相关分析："), this));
    column->addWidget(MakeText(
        QStringLiteral("Label1"),
        tr("一种统计分析方法，主要研究变量之间是否相关；是正相关，还是负相关；相关密切程度如何等等。"),
        this));
    column->addWidget(MakeHeading(QStringLiteral("LabelA2"), tr("回归分析(曲线拟合)："), this));
    column->addWidget(
        MakeText(QStringLiteral("Label2"),
                 tr("并要分析变量之间相关的具体形式，采用数学模型（拟合函数表达式）来表现其关系。"), this));
    column->addWidget(MakeText(QStringLiteral("Label3"),
                               tr("回归分析按自变量数分为一元回归分析和多元回归分析；按关系类型，"
                                  "又可分为线性回归分析和非线性回归分析。"),
                               this));
    column->addWidget(MakeHeading(QStringLiteral("LabelA4"), tr("相关系数："), this));
    column->addWidget(MakeText(QStringLiteral("Label4"),
                               tr("衡量变量间相似程度的参数，一般用R或r表示，无单位。"
                                  "接近1时为高度相关，较接近0时为不相关。"),
                               this));
    column->addWidget(MakeHeading(QStringLiteral("LabelA5"), tr("拟合标准差(均方差)："), this));
    column->addWidget(
        MakeText(QStringLiteral("Label5"),
                 tr("衡量原值与拟合曲线值间误差的参数，用S或s表示，无单位。相对平均值来说越小越好。"), this));
    column->addWidget(MakeHeading(QStringLiteral("LabelA6"), tr("k%拟合概率："), this));
    column->addWidget(MakeText(QStringLiteral("Label6"),
                               tr("类似，将原值Y位于拟合曲线值15%误差范围内的概率记作[15%拟合概率]，"
                                  "用T或t表示，百分数。"),
                               this));
    return column;
}

// The text column sits on a holder widget, because a layout itself cannot be given a fixed width.
// The outer layout is there only so that this method can return a layout like the other builders.
QLayout* FormZhiShi::buildExample()
{
    // The sentence ends in a bold word, which needs a label of its own. Zero spacing and the
    // closing stretch make the two labels read as one line.
    auto* residual = new QHBoxLayout;
    residual->setSpacing(0);
    residual->addWidget(
        MakeText(QStringLiteral("Label9"), tr("各点原值Y与拟合函数计算值Y'之差，称之为"), this));
    residual->addWidget(MakeHeading(QStringLiteral("LabelA8"), tr("残差"), this));
    residual->addStretch();

    auto* column = new QVBoxLayout;
    column->setSpacing(3);
    column->addWidget(MakeHeading(QStringLiteral("LabelA7"), tr("示例："), this));
    column->addWidget(MakeText(QStringLiteral("Label7"),
                               tr("如图，用软件对十组数据(Y因变量,X自变量)进行一元非线性回归分析，"
                                  "得到拟合函数及拟合曲线。"),
                               this));
    column->addWidget(
        MakeText(QStringLiteral("Label8"), tr("拟合函数表达式为：Y'= A + B*X + C*X^2 + D*X^3"), this));
    column->addLayout(residual);
    column->addWidget(
        MakeText(QStringLiteral("Label10"),
                 tr("在拟合曲线上下各15%处，绘制上下误差基线。有8个点位于两基线范围内，"
                    "2个点位于其外。其[15%拟合概率]为 8/10 = 80% (也就是残差小于Y'*15%的概率)。"),
                 this));
    column->addWidget(
        MakeText(QStringLiteral("Label11"), tr("[15%拟合概率]本软件中可标记为：T15 = 80%"), this));
    // With ten points, 90% means nine inside the wider band: the eight from before and one of the
    // two that lay outside.
    column->addWidget(
        MakeText(QStringLiteral("Label12"), tr("如修改误差基线为20%后，重新计算可得 T20 = 90%"), this));
    column->addSpacing(8);
    column->addWidget(MakeHeading(QStringLiteral("LabelA9"), tr("备注："), this));
    column->addWidget(MakeText(QStringLiteral("Label13"),
                               tr("对于特别陡立的直线，计算相关系数、拟合标准差及拟合概率时，"
                                  "有可能出现较大偏差。"),
                               this));
    column->addWidget(
        MakeText(QStringLiteral("Label14"),
                 tr("多元线性回归分析（例如：Y'=A+B*X1+C*X2+D*X3）等，也遵循以上定义，有类似应用。"), this));
    column->addStretch();
    auto* holder = new QWidget(this);
    // The height of wrapped text depends on its width, so a fixed width also settles where the
    // lines break.
    holder->setFixedWidth(ExampleWidth);
    holder->setLayout(column);
    auto* wrap = new QVBoxLayout;
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->addWidget(holder);
    return wrap;
}

// Opens the search page when a mouse button is released on the link. The event still goes on to
// the base class, so the label's normal handling is kept.
bool FormZhiShi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_labelA0 && event->type() == QEvent::MouseButtonRelease)
        m_prompts.openDocument(KnowledgeSearchAddress());
    return QDialog::eventFilter(watched, event);
}

// Paints only the background; the labels and the figure are child widgets and draw themselves over
// it.
void FormZhiShi::paintEvent(QPaintEvent*)
{
    PaintQuietBackground(*this);
}

} // namespace tabulix
