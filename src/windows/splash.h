/*
 * Declares the title window, whose timer is enabled on loading and fires after showMs, 1500 ms, to
 * hand over to the main window.
 */
#pragma once

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/timer.h"

// The borderless title window shown while the program starts.
class splash : public Form {
public:
    splash(Clock& clock, Form& main);

    static constexpr int showMs = 1500;

    void start_prog_Timer();

    Picture Picture1{120, 120, 4500, 3000};
    Timer start_prog;

private:
    void loading() override { start_prog.setEnabled(true); }
    void Form_Unload(int& Cancel) override;

    Form& main_;
};
