#include "windows/frmAbout.h"

#include "windows/colors.h"
#include "windows/pictures.h"
#include "windows/release.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr Font linkFont{8.25, false, false, true};
constexpr Font titleFont{18};

void text(Label& label, const QString& caption, Color fore, Font font)
{
    label.setCaption(caption);
    label.setForeColor(fore);
    label.setTransparent(true);
    label.setFont(font);
    label.setAlign(Align::Center);
}

// The maker's addresses show the hand pointer, the links and the e-mail alike.
void address(Label& label, const char* shown, Color fore, Font font)
{
    text(label, QString::fromUtf8(shown), fore, font);
    label.setHandCursor(true);
}

const QString msinfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString sharedToolsKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

QString unopenedLink(const QString& address)
{
    return QCoreApplication::translate("About", "This desktop could not open the address %1.").arg(address);
}

// A value longer than the read buffer is not read.
constexpr qsizetype keyBufferSize = 1024;

} // namespace

frmAbout::frmAbout(Platform& platform, Form& main)
    : Form(QCoreApplication::translate("About", "About Quintroll"), 4530, 2865), platform_(platform), main_(main)
{
    setOwner(main);
    setBackColor(colors::darkBlue);
    hold({&cmdOK, &picIcon, &cmdSysInfo, &Label4, &Label2, &Shape1, &lblVersion, &Label1, &lblDisclaimer, &Label3,
          &lblTitle});

    cmdOK.onClick = [this] { cmdOK_Click(); };
    cmdSysInfo.onClick = [this] { cmdSysInfo_Click(); };
    Label1.onClick = [this] { Label1_Click(); };
    Label2.onClick = [this] { Label2_Click(); };

    // OK has the focus, and takes Escape as well as Enter; Tab goes on to
    // System Info, then to the links, for the keyboard and a screen reader.
    setTabOrder({&cmdOK, &cmdSysInfo, &Label1, &Label2});
    setOpeningFocus(cmdOK);
    cmdOK.setCancel(true);
}

// Every load starts from the window's design state.
void frmAbout::design()
{
    cmdOK.setCaption(QCoreApplication::translate("About", "OK"));
    cmdOK.setDefault(true);
    picIcon.setPicture(pictures::aboutStrip);
    cmdSysInfo.setCaption(QCoreApplication::translate("About", "&System Info..."));
    address(Label4, release::email, colors::pink, Font{});
    address(Label2, release::secondWebsite, colors::lavender, linkFont);
    Shape1.setFillColor(colors::navy);
    text(lblVersion, QString::fromUtf8(release::versionLine), colors::lightGrey, Font{12});
    address(Label1, release::website, colors::white, linkFont);
    lblDisclaimer.setCaption(QString());
    lblDisclaimer.setBackColor(colors::black);
    lblDisclaimer.setForeColor(colors::black);
    text(Label3, QStringLiteral("Quintroll"), colors::shadowGreen, titleFont);
    Label3.setBorder(true);
    text(lblTitle, QStringLiteral("Quintroll"), colors::brightGreen, titleFont);
    lblTitle.setTransparent(false);
    lblTitle.setBackColor(colors::titleBlue);
    lblTitle.setBorder(true);
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::Label1_Click()
{
    openLink(Label1);
}

void frmAbout::Label2_Click()
{
    openLink(Label2);
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

// A link the desktop cannot open says so, whenever the desktop finds out.
void frmAbout::openLink(const Label& link)
{
    const QString address = link.caption();
    Dialogs& dialogs = platform_.dialogs;
    platform_.shell.open(address, [&dialogs, address] { dialogs.inform(QString(), unopenedLink(address)); });
    close();
}


void frmAbout::close()
{
    unload();
    main_.setEnabled(true);
    main_.setFocus();
    if (onClosed)
        onClosed();
}

// The About window stays open whatever happens: the user may try again.
void frmAbout::StartSysInfo()
{
    const QString program = sysInfoProgram();
    if (program.isEmpty() || !platform_.shell.start(program))
        platform_.dialogs.inform(QString(), QCoreApplication::translate("About", "System Information Is Unavailable At This Time"));
}

// The tool a system registry names, else the first of the desktop's own.
QString frmAbout::sysInfoProgram()
{
    QString path;
    if (GetKeyValue(Registry::localMachine, msinfoKey, QStringLiteral("PATH"), path))
        return path;
    if (GetKeyValue(Registry::localMachine, sharedToolsKey, QStringLiteral("MSINFO"), path)) {
        const QString program = path + QStringLiteral("\\MSINFO32.EXE");
        if (platform_.shell.exists(program))
            return program;
    }
    for (const char* tool : sysInfoTools) {
        const QString found = platform_.shell.findProgram(QString::fromLatin1(tool));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool frmAbout::GetKeyValue(Registry::Key KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    Registry& registry = platform_.registry;
    Registry::Key key = 0;
    if (!registry.openKey(KeyRoot, KeyName, key)) {
        KeyVal.clear();
        return false;
    }
    std::uint32_t type = 0;
    QByteArray data;
    if (!registry.queryValue(key, SubKeyRef, type, data) || data.size() > keyBufferSize) {
        KeyVal.clear();
        registry.closeKey(key);
        return false;
    }
    // A stored string may or may not end in its terminating zero.
    if (data.endsWith('\0'))
        data.chop(1);
    if (type == Registry::string) {
        KeyVal = QString::fromLocal8Bit(data);
    } else if (type == Registry::dword) {
        // Stored low byte first; read as hexadecimal digits, high byte first.
        std::reverse(data.begin(), data.end());
        KeyVal = QString::number(data.toHex().toUpper().toULongLong(nullptr, 16));
    }
    registry.closeKey(key);
    return true;
}
