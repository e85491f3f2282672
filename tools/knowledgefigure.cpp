// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the knowledge page's figure from its worked example:
// knowledgefigure FILE (the figure kept in the repository is assets/knowledgefigure.svg).

#include "analysis/knowledgefigure.h"
#include "drawing/knowledgefiguresvg.h"
#include "workspace/filebytes.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments[1].startsWith(u'-')) {
        std::fputs("usage: knowledgefigure FILE (assets/knowledgefigure.svg)\n", stderr);
        return 2;
    }
    const QByteArray svg = tabulix::KnowledgeFigureSvg(tabulix::TheKnowledgeExample());
    if (const std::optional<QString> reason = tabulix::WriteFileAtomically(arguments[1], svg)) {
        QTextStream(stderr) << "knowledgefigure: cannot write " << arguments[1] << ": " << *reason << '\n';
        return 1;
    }
    return 0;
}
