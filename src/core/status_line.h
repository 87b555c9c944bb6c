#pragma once
// The status line's rule, in one place. An activity text shown while another activity's
// display is still pending (the 2-second status reset, the GLOBAL page's copy display) first
// completes that one, which restores the saved text (Module1::Connect_Status); then the text
// shown is saved and the activity text shown. So an activity text never becomes the saved one.
#include <QString>
#include <functional>

namespace status {

enum class Pending {
    Reset,      // the OPTION page's status reset, 2 s after an activity ended
    CopyDisplay // the GLOBAL page's progress display of a copy
};

// Who answers for a pending display: whether it is running and how it ends. Main wires both at
// start-up; one not wired is never running.
void setPending(Pending display, std::function<bool()> running, std::function<void()> end);
void clearPending();

// Ends every pending display still running, the status reset first.
void endPending();
// Shows an activity text after the rule above. `own` is a display that runs again for this
// activity (a copy during a copy display): it is not ended, and the text it saved stays saved.
void begin(const QString& activity);
void begin(const QString& activity, Pending own);

// Shows a text; shows the saved text again.
void show(const QString& text);
void restore();
QString shown();

} // namespace status
