/*
 * Puts up the title picture, and when the timer fires unloads this window before showing the main
 * one. Unloading also stops the timer.
 */
#include "windows/splash.h"

#include "windows/colors.h"
#include "windows/pictures.h"

splash::splash(Clock& clock, Form& main)
    : Form(QString(), 4740, 3240), start_prog(clock, showMs, [this] { start_prog_Timer(); }),
      main_(main)
{
    setBackColor(colors::darkBlue);
    hold({&Picture1});
    Picture1.setPicture(pictures::splash);
}

void splash::start_prog_Timer()
{
    unload();
    main_.show();
}

void splash::Form_Unload(int&)
{
    start_prog.setEnabled(false);
}
