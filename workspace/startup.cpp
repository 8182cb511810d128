/*
 * Sets up the application's dialogs, keys, font and icon, then creates the main window, lets the
 * installer add its commands, loads it and shows it. After the window shows, Caps Lock is turned
 * on if the status panel reports it off. Main then runs the event loop.
 */
#include "startup.h"

#include "frmMain.h"
#include "platform/CapsLockLetters.h"
#include "platform/DialogWindows.h"
#include "platform/InterfaceFont.h"
#include "platform/KeyboardLocks.h"
#include "platform/TextBoxes.h"
#include "platform/Translations.h"
#include "program_icon.h"
#include "workspace_state.h"

#include <QApplication>
#include <QLabel>

namespace brennvik {

// Key down, then key up, sends one press of the key.
void PressKey(int16_t virtualKey) {
    keybd_event(virtualKey, KEYEVENTF_KEYDOWN);
    keybd_event(virtualKey, KEYEVENTF_KEYUP);
}

// A chord: `first` is held while `second` is pressed, and the keys are released in reverse order.
void PressKey(int16_t first, int16_t second) {
    keybd_event(first, KEYEVENTF_KEYDOWN);
    keybd_event(second, KEYEVENTF_KEYDOWN);
    keybd_event(second, KEYEVENTF_KEYUP);
    keybd_event(first, KEYEVENTF_KEYUP);
}

frmMain *StartUp(const QStringList &commandLineFiles, const CommandInstaller &install) {
    // Standard dialogs, keys, captions and window icons as a user of the
    // program expects them.
    LoadToolkitTranslations();
    UseInterfaceFont();
    InstallButtonEnterKey();
    IgnoreUntakenCommandChords();
    TypeLettersByProgramCapsLock();
    QApplication::setWindowIcon(ProgramIcon());
    auto *window = new frmMain;
    // Installing comes before MDIForm_Load, so the entries and commands it adds already exist
    // during the load.
    if (install) install(*window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The global is set before the load, so code that reaches the window through it while loading
    // finds it; AddRecentFile, for example, records nothing without it.
    g_frmMain = window;
    g_Pi = 3.14159265398;
    window->MDIForm_Load(commandLineFiles);
    window->show();
    // The Caps Lock panel tells the state.
    window->UpdateStatusPanels();
    // If panel 3 shows Caps Lock off, one press turns it on, and a second refresh shows the new
    // state.
    if (!window->StatusPanel(3)->property("keyOn").toBool()) {
        PressKey(VK_CAPITAL);
        window->UpdateStatusPanels();
    }
    return window;
}

// Returns the exit code of the event loop.
int Main(const QStringList &commandLineFiles, const CommandInstaller &install) {
    StartUp(commandLineFiles, install);
    return QApplication::exec();
}

}  // namespace brennvik
