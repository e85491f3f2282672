#pragma once

#include <QWidget>

namespace tabulix {

struct KnowledgeExample;

// The knowledge page's figure: the example's ten points, its fitted cubic, the 15 % error
// baselines and the Y and Y' guides of one point, scaled to the widget.
class KnowledgeFigure : public QWidget {
    Q_OBJECT
public:
    explicit KnowledgeFigure(const KnowledgeExample& example, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const KnowledgeExample& m_example;
};

} // namespace tabulix
