#pragma once

#include "platform/views/attached_view.h"
#include "windows/hint_table.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The hint's table as a small Qt window beside the game. It opens without
// taking the focus, so the game's keys stay with the game.
class HintTableView : public QWidget, public AttachedView<HintTable> {
public:
    explicit HintTableView(HintTable& table, const QWidget* game = nullptr);

    void refresh(Prop changed) override;
    QTableWidget& choices() const { return *choices_; }
    QLabel& rank() const { return *rank_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill();
    void place();

    const QWidget* game_;
    QLabel* rank_;
    QTableWidget* choices_;
};
