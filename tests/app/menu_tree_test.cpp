// The main window's menus and toolbar as the user meets them after start-up:
// every entry by object name, caption, shortcut and state, in order. The
// golden file is the agreed shape of the window.
#include "menu_tree.h"
#include "support/fixtures.h"

#include "workspace/frmMain.h"

namespace brennvik {
namespace {

class MenuTreeTest : public ProgramFixture {};

TEST_F(MenuTreeTest, WithoutDocumentsTheWindowHasItsAgreedMenusAndToolbar) {
    ExpectTree(DumpWindow(StartMain()), Golden(QStringLiteral("menu_tree_start.txt")));
}

TEST_F(MenuTreeTest, WithADocumentTheDocumentCommandsShow) {
    frmMain *m = StartMain();
    m->mnuFileNew_Click();
    ExpectTree(DumpWindow(m), Golden(QStringLiteral("menu_tree_document.txt")));
}

}  // namespace
}  // namespace brennvik
