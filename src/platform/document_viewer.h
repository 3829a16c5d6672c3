#pragma once

#include <QWidget>

#include <functional>

class QPushButton;
class QTextBrowser;

// An HTML document, read only, in a window of its own: it opens centred on
// the window that asked for it, closes with Escape or Ctrl+W, follows the
// document's own links and hands its web links on, and offers the desktop's
// web browser where there is one.
class DocumentViewer : public QWidget {
public:
    // Takes a web address the document links to.
    using OpenLink = std::function<void(const QString& address)>;

    explicit DocumentViewer(OpenLink openLink);

    // Shows the readable document over the given window, or centred on the
    // screen.
    void show(const QString& path, const QWidget* over);

    QTextBrowser& text() const { return *text_; }
    QPushButton& inBrowser() const { return *inBrowser_; }

private:
    void follow(const QUrl& link);
    void openInBrowser();

    OpenLink openLink_;
    QTextBrowser* text_;
    QPushButton* inBrowser_;
    QString browser_; // the desktop entry of the browser offered, or empty
};
