#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

// The expected final total of each seat after each of its decisions, from a
// fresh card's expectation to the final total, drawn as two lines; the final
// totals are marked. A fall in a line is a decision that cost points.
class ReviewChart : public QWidget {
public:
    struct Line {
        QString name;
        std::vector<double> path; // the start, then one value per decision
        bool finished = false;    // the last value is the final total
    };

    explicit ReviewChart(QWidget* parent = nullptr);
    void setLines(const std::array<Line, 2>& lines, double start);
    QSize sizeHint() const override { return {560, 220}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<Line, 2> lines_;
    double start_ = 0;
};
