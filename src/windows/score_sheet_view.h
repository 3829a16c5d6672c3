#pragma once

#include "platform/views/form_window.h"
#include "windows/score_sheet.h"

#include <QWidget>

class QLabel;
class QTableWidget;
class QTabWidget;
class ReviewChart;

// The Score Sheet as a plain Qt window: the two cards side by side on one
// page, the review with its chart on the other, and a line saying where the
// game stands. Rebuilt from the sheet whenever the sheet says the game moved.
class ScoreSheetView : public QWidget, public FormWindow {
public:
    // It opens beside the game's window where there is one.
    explicit ScoreSheetView(ScoreSheet& sheet, const QWidget* game = nullptr);

    void refresh(Prop changed) override;

    QTableWidget& cards() const { return *cards_; }
    QTableWidget& decisions() const { return *decisions_; }
    QTabWidget& pages() const { return *pages_; }
    ReviewChart& chart() const { return *chart_; }
    ReviewChart& luckChart() const { return *luckChart_; }
    ReviewChart& chanceChart() const { return *chanceChart_; }
    QLabel& lost() const { return *lost_; }
    // Below the cards: each seat's total split into expectation, luck and
    // loss, and its upper rows toward the bonus.
    QLabel& cardsEnd() const { return *cardsEnd_; }

protected:
    void closeEvent(QCloseEvent* event) override { closeBox(event); }
    void keyPressEvent(QKeyEvent* event) override;
    // Beside the game, each time it opens, so that the game plays on in view.
    void place() override;

private:
    void fill();
    void fillCards();
    void fillReview();
    void showDecision(int line, const game_review::Turn& turn);

    ScoreSheet& sheet_;
    const QWidget* game_;
    QLabel* standing_;
    QTabWidget* pages_;
    QTableWidget* cards_;
    QLabel* intro_;
    QLabel* lost_;
    QTableWidget* decisions_;
    ReviewChart* chart_;
    ReviewChart* luckChart_;
    ReviewChart* chanceChart_;
    QLabel* cardsEnd_;
};
