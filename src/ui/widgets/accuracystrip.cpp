// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accuracystrip.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/pushbutton.h"
#include "ui/widgets/toolwindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace tabulix {

namespace {

// Shows a warning text in a tinted strip, with a button that copies reference figures to the
// clipboard. showNotice fills the label, keeps the figures in m_referenceFigures for the button,
// and shows the strip only while there is text. When the strip appears or goes, the dialog around
// it, whose size is fixed, is fitted again.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AccuracyStrip)
};

} // namespace

AccuracyStrip::AccuracyStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("FrameJingDu"));
    setFrameShape(QFrame::StyledPanel);
    // A pale amber: it must be noticed without looking like a failure of the run.
    setAutoFillBackground(true);
    QPalette tinted = palette();
    tinted.setColor(QPalette::Window, QColor(0xFF, 0xF4, 0xD6));
    tinted.setColor(QPalette::WindowText, QColor(0x5A, 0x3A, 0x00));
    setPalette(tinted);

    m_label = MakeLabel(QStringLiteral("LabelJingDu"), QString(), this);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* copy = new PushButton(QStringLiteral("dcButFuZhiCanKao"), Texts::tr("复制参考值"), this);
    copy->setToolTip(Texts::tr("把稳定解法（QR 分解）的系数和 R、S 复制到剪贴板"));
    // The member is read at the click, so the button copies the figures of the latest notice.
    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(m_referenceFigures); });
    m_copy = copy;

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_label, 1);
    row->addWidget(m_copy, 0, Qt::AlignTop);
    hide();
}

void AccuracyStrip::showNotice(const AccuracyNotice& notice)
{
    m_label->setText(notice.text);
    m_referenceFigures = notice.referenceFigures;
    m_copy->setVisible(!notice.referenceFigures.isEmpty());
    const bool shown = !notice.text.isEmpty();
    // isHidden() is the strip's own state. isVisible() would also be false while the dialog itself
    // is not on screen yet, and a notice given before then would be misjudged.
    if (shown == !isHidden())
        return;
    setVisible(shown);
    if (auto* dialog = qobject_cast<QDialog*>(window()))
        RefitToolWindow(*dialog);
}

} // namespace tabulix
