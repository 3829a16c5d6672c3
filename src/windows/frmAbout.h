#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/registry.h"

#include <array>

// The About window, loaded afresh at every Help > About: the title, the
// version line, the maker's links and the System Info button. While it is
// open the main window is disabled; every way of closing it gives the main
// window back.
class frmAbout : public Form {
public:
    frmAbout(Platform& platform, Form& main);
    // The window closed, the main window enabled again: the focus goes
    // where the player acts next.
    std::function<void()> onClosed;

    // The desktop's own system information tools, tried in this order.
    static constexpr std::array<const char*, 4> sysInfoTools{"hardinfo2", "hardinfo", "kinfocenter", "lshw-gtk"};

    void cmdOK_Click();
    void cmdSysInfo_Click();
    void Label1_Click();
    void Label2_Click();
    // The close box, the system menu and Alt+F4 act as OK.
    void closeBox() override { cmdOK_Click(); }

    void StartSysInfo();
    bool GetKeyValue(Registry::Key KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    Button cmdOK{3240, 2280, 1215, 465};
    Picture picIcon{0, 0, 510, 2865};
    Button cmdSysInfo{720, 2280, 1215, 465};
    Label Label4{1320, 1800, 2415, 255};
    Label Label2{1320, 1560, 2415, 255};
    Shape Shape1{1800, 2400, 2175, 255};
    Label lblVersion{720, 480, 3795, 345};
    Label Label1{1320, 1320, 2415, 255};
    Label lblDisclaimer{600, 960, 4095, 1125};
    Label Label3{270, 0, 4350, 975};
    Label lblTitle{240, 0, 4365, 975};

private:
    void loading() override { design(); }
    void design();
    QString sysInfoProgram();
    void openLink(const Label& link);
    void close();

    Platform& platform_;
    Form& main_;
};
