#pragma once

#include "platform/views/attached_view.h"
#include "windows/hint_table.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The table of choices ranked as a small Qt window beside the game, which
// opens without taking the focus, so the game's keys stay with the game; or
// inside another window, the Score Sheet's review.
class HintTableView : public QWidget, public AttachedView<HintTable> {
public:
    explicit HintTableView(HintTable& table, const QWidget* game = nullptr);
    HintTableView(HintTable& table, QWidget& parent);

    void refresh(Prop changed) override;
    QTableWidget& choices() const { return *choices_; }
    QLabel& rank() const { return *rank_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    HintTableView(HintTable& table, QWidget* parent, const QWidget* game);
    void fill();
    void place();

    const QWidget* game_;
    QLabel* rank_;
    QTableWidget* choices_;
};
