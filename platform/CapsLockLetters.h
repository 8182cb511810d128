#pragma once
// Letters as the program's Caps Lock makes them. The document panes and the
// boxes of the program's own dialogs and calculators type as the CAPS panel
// and Shift say, whatever the system's lock says. The toolkit's file,
// printer and font dialogs, where file and folder names are typed, and
// other programs type as the system's lock says.

#include <QChar>

class QWidget;

namespace brennvik {

// A letter a to z as the program's Caps Lock and Shift make it: a capital
// when exactly one of them is on. Any other character stays as it is.
QChar WithCapsLock(QChar typed, bool shift);

// True for a widget of the toolkit's file, printer or font dialogs, and for
// a pop-up list serving a box of one: its letters follow the system's lock.
bool FollowsSystemCapsLock(const QWidget *widget);

// From now on letters typed into any box of the program's own windows
// follow the program's Caps Lock; once is enough.
void TypeLettersByProgramCapsLock();

}  // namespace brennvik
