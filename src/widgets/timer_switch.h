#pragma once
// Switches a timer on or off, as the transfer and copy code say it.
#include <QTimer>

// Like an enabled flag: switching on a running timer leaves it running undisturbed.
inline void setTimerOn(QTimer& timer, bool on)
{
    if (!on)
        timer.stop();
    else if (!timer.isActive())
        timer.start();
}
