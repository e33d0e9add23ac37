#ifndef USERACTIVITY_H
#define USERACTIVITY_H

class QEvent;

// What counts as the user's activity in a dialog, for the idle lock: presses and double
// clicks (also on the window frame), keys, and entering what's-this mode. Releases, moves,
// wheel turns and focus changes do not.
bool isUserActivity(const QEvent *event);

#endif // USERACTIVITY_H
