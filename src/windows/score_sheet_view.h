#pragma once

#include "platform/views/form_window.h"
#include "windows/score_sheet.h"

#include <QWidget>

class HintTableView;
class QLabel;
class QTableWidget;
class QTabWidget;
class ReviewChart;

// The Score Sheet as a plain Qt window: the two cards side by side on one
// page, the review on the next, with every choice ranked at the decision
// chosen in its table, its charts on the third, and a line saying where the
// game stands. Rebuilt from the sheet whenever the sheet says the game
// moved; the chances to win alone as they arrive.
class ScoreSheetView : public QWidget, public FormWindow {
public:
    // It opens beside the game's window where there is one.
    explicit ScoreSheetView(ScoreSheet& sheet, const QWidget* game = nullptr);
    ~ScoreSheetView() override;
    ScoreSheetView(const ScoreSheetView&) = delete;
    ScoreSheetView& operator=(const ScoreSheetView&) = delete;

    void refresh(Prop changed) override;

    QTableWidget& cards() const { return *cards_; }
    QTableWidget& decisions() const { return *decisions_; }
    QTabWidget& pages() const { return *pages_; }
    ReviewChart& chart() const { return *chart_; }
    ReviewChart& luckChart() const { return *luckChart_; }
    ReviewChart& chanceChart() const { return *chanceChart_; }
    QLabel& lost() const { return *lost_; }
    // Where the reckoning of the chances to win stands, and the latest.
    QLabel& chance() const { return *chance_; }
    // Every choice ranked at the decision chosen in the review's table.
    HintTableView& chosen() const { return *chosen_; }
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
    void fillChances();
    void choose(int line, int column);

    ScoreSheet& sheet_;
    const QWidget* game_;
    QLabel* standing_;
    QTabWidget* pages_;
    QTableWidget* cards_;
    QLabel* intro_;
    QLabel* lost_;
    QLabel* chance_;
    QTableWidget* decisions_;
    HintTableView* chosen_;
    ReviewChart* chart_;
    ReviewChart* luckChart_;
    ReviewChart* chanceChart_;
    QLabel* cardsEnd_;
};
