#include "core/curves.h"
#include "terms/termkinds.h"
#include "ui/mainwindow.h"
#include "ui/platform/prompts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tabulix::WidgetPrompts prompts;
    tabulix::FormXgChuLi window(prompts);
    window.show();
    return app.exec();
}
