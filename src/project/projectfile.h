// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/usermessage.h"
#include "project/gridcontent.h"
#include "workspace/datafile.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace tabulix {

// The project file (".tbx"): UTF-8 JSON, an object whose "format" is ProjectFormatName() and
// whose "version" is the format version it was written in. Members:
//   "main":    the main window's choices (MainChoices below);
//   "windows": one object per analysis window, under the window's own name ("graph",
//              "multivariate", …), holding what that window chose. The file knows nothing of
//              what is inside them, so that a window adds its choices without touching this
//              reader, and a name this program does not know is kept and written back;
//   "grid":    the cells of the main grid, one array per row from A1 on: a JSON string is a
//              text cell, a number a number cell, null an empty cell.
// A reader of version N reads every version up to N; a newer version is refused, never
// guessed at. The recovery file after a crash is a project file too.
inline constexpr int ProjectFormatVersion = 1;
QString ProjectFormatName(); // "tabulix-project"

// The main window's own choices besides the grid.
struct MainChoices {
    bool labelsOnRead = true;                         // "读取数据是否有序号"
    bool labelsOnSave = true;                         // "存储数据是否有序号"
    QString separator = QStringLiteral(",");          // the item of "数据分隔符"
    QString errorBaseline = QStringLiteral(" 15 ％"); // the item of the error-baseline list
    // The window had read its grid: opening the project reads it again, which gives the same
    // data, and selects the Y and X items (list positions) the user had chosen.
    bool read = false;
    int yItem = -1;
    int xItem = -1;

    bool operator==(const MainChoices&) const = default;
};

struct Project {
    GridContent grid;
    MainChoices main;
    QJsonObject windows; // window name -> that window's choices

    bool operator==(const Project&) const = default;
};

QByteArray WriteProjectBytes(const Project& project);

struct ProjectReading {
    std::optional<Project> project;
    QString failure;    // why there is none: the file is damaged or not a project file
    bool newer = false; // refused because a newer program wrote it
    int version = 0;    // the version the file says it has, when it says one
};

// Reads what WriteProjectBytes wrote, from any version up to ProjectFormatVersion. Any other
// input, truncated or garbage, gives a failure and never a partial project.
ProjectReading ReadProjectBytes(const QByteArray& bytes);

// The file starts as a project file does: its first member is the format name. The load
// button, a dropped file, the program's file argument and tabulix-cli route by this, so a
// project file is one whatever its name.
bool LooksLikeProject(const QByteArray& bytes);

// The dialogs and questions of the project buttons.
QString SaveProjectDialogTitle(); // "保存工程"
QString OpenProjectDialogTitle(); // "打开工程"
QString ProjectFileFilter();      // "Tabulix 工程文件( .tbx)|*.tbx"
QString ProjectFileExtension();   // ".tbx"
UserMessage ProjectOverwriteQuestion();

// The save after its dialog, as SaveDataFile: fileName empty or blank is a cancel; an existing
// file is replaced only after confirmOverwrite said yes; the file is written durably, and on
// a failure the old file is left as it was and the message says so.
FlowOutcome SaveProjectFile(const QString& fileName, const Project& project,
                            const std::function<bool()>& confirmOverwrite);

struct ProjectOpening {
    FlowStatus status = FlowStatus::Cancelled;
    std::optional<UserMessage> message; // why it was not opened
    std::optional<Project> project;     // when Done
};

ProjectOpening OpenProjectFile(const QString& fileName);

// The message of a project that could not be opened, with the reason as its detail.
UserMessage ProjectOpenFailure(const ProjectReading& reading);

} // namespace tabulix
