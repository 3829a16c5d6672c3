#pragma once

#include <QLabel>

class QTableView;

// Views of text that holds players' names, which is one line: where a name
// has less room than it needs it is shortened with an ellipsis at its end,
// never cut at its start nor split over lines, and a screen reader still
// reads it whole.
namespace name_text {

// A table whose headers and cells may hold names.
void keepOneLine(QTableView& table);

// A label that asks for no more width than it is given, and draws each line
// of its text shortened at its end to the room it has; its text, and so what
// a screen reader reads, stays whole.
class Label : public QLabel {
public:
    explicit Label(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace name_text
