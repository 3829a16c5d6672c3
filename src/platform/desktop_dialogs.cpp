#include "platform/desktop_dialogs.h"

#include "platform/input_gate.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

// The game breaks its lines with a lone carriage return; a box without a
// title carries the program's name.
int showBox(const QString& title, const QString& text, QMessageBox::StandardButtons buttons)
{
    static const QRegularExpression loneReturn(QStringLiteral("\r(?!\n)"));
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(loneReturn, QStringLiteral("\n")));
    box.setStandardButtons(buttons);
    const input_gate::ModalBox open;
    return box.exec();
}

} // namespace

bool DesktopDialogs::askYesNo(const QString& title, const QString& text)
{
    return showBox(title, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void DesktopDialogs::inform(const QString& title, const QString& text)
{
    showBox(title, text, QMessageBox::Ok);
}
