#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <vector>

// A value of each seat at two steps a round, drawn as two lines from a
// baseline: the expected final total after each decision, from a fresh
// card's expectation to the final total (a fall is a decision that cost
// points), the luck of the dice so far after each throw, from 0, or the
// chance to win after every throw and decision of both seats. The
// last values of finished lines are marked.
class ReviewChart : public QWidget {
public:
    // The English texts, translated where they show.
    struct Titles {
        const char* name;     // the chart's, for a screen reader
        const char* values;   // the side axis's title
        const char* baseline; // the baseline's legend, %1 its value
        const char* finished; // after a finished line's last value, for a screen reader
        int stepsPerRound;    // values along the foot for each round
    };
    static const Titles totals;
    static const Titles luck;
    static const Titles chances;

    struct Line {
        QString name;
        std::vector<double> path; // the start, then one value per decision
        bool finished = false;    // the last value is the final total
    };

    explicit ReviewChart(const Titles& titles = totals, QWidget* parent = nullptr);
    void setLines(const std::array<Line, 2>& lines, double start);
    QSize sizeHint() const override { return {560, 220}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const Titles& titles_;
    std::array<Line, 2> lines_;
    double start_ = 0;
};
