#include "ui/mainwindow.h"

#include "ui/platform/prompts.h"

namespace tabulix {

FormXgChuLi::FormXgChuLi(Prompts& prompts, QWidget* parent) : QMainWindow(parent), m_prompts(prompts)
{
    setObjectName(QStringLiteral("FormXgChuLi"));
    setWindowTitle(QStringLiteral(" Tabulix"));
}

} // namespace tabulix
