#pragma once

#include <QMainWindow>

namespace tabulix {

class Prompts;

// The main window: the raw-data grid, the read button, the counts and the Y and X lists,
// the data-file buttons and every launch button.
class FormXgChuLi : public QMainWindow {
    Q_OBJECT
public:
    explicit FormXgChuLi(Prompts& prompts, QWidget* parent = nullptr);

private:
    Prompts& m_prompts;
};

} // namespace tabulix
