/*
 * Checks the file dialog helpers, both through a test responder and through the real QFileDialog.
 * SetFileDialogResponder and SetMsgBoxResponder replace the real dialog and message box with
 * lambdas that record the request or prompt. Each test installs its responder first and clears it
 * with an empty one at the end. LookAtRealDialog opens the real dialog, inspects it from a
 * zero-delay timer and then cancels it, so every real-dialog test expects an empty result.
 * UseScreenAreas sets the screen size the dialog sizes itself against, and is reset afterwards.
 */
#include "platform/FileDialogs.h"

#include "platform/FileProblems.h"
#include "platform/MsgBox.h"
#include "platform/Screens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace brennvik {
namespace {

TEST(FileDialogsTest, FiltersBecomeDialogNameFilters) {
    // Filters come in "description|pattern" pairs. These become ";;"-separated dialog filters, and
    // "*.*" becomes "*".
    EXPECT_EQ(DialogNameFilters("Main File (*.min)|*.min|System Sub (*.ssb)|*.ssb|All Files (*.*)|*.*"),
              "Main File (*.min);;System Sub (*.ssb);;All Files (*)");
    // A description without patterns gets them in parentheses, with the ";" between patterns
    // turned into blanks.
    EXPECT_EQ(DialogNameFilters("Text|*.txt;*.doc"), "Text (*.txt *.doc)");
}

TEST(FileDialogsTest, AChoiceMovesTheCurrentFolderACancelDoesNot) {
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    FileDialogRequest seen;
    QString answer;
    SetFileDialogResponder([&](const FileDialogRequest &r) {
        seen = r;
        return answer;
    });
    FileDialogRequest r;
    r.kind = FileDialogRequest::Kind::SaveAs;
    r.fileName = "x.min";
    r.flags = cdlOFNOverwritePrompt;
    // An empty answer from the responder counts as a cancel. The result is empty and the current
    // folder stays where it was.
    EXPECT_EQ(ShowFileDialog(r), QString());
    EXPECT_EQ(seen.fileName, "x.min");
    EXPECT_EQ(seen.flags, 2);
    EXPECT_EQ(QDir::currentPath(), before);
    answer = dir.filePath("x.min");
    EXPECT_EQ(ShowFileDialog(r), answer);
    // The current folder is compared with the chosen file's folder in canonical form, so a
    // temporary folder reached through a link still matches.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    SetFileDialogResponder({});
    QDir::setCurrent(before);
}

// Runs the real dialog of `kind` on `folder`; `look` sees it once its list
// shows every file (`files` of them; any number when negative), then the
// dialog is cancelled.
void LookAtRealDialog(FileDialogRequest::Kind kind, const QString &folder, int files,
                      const std::function<void(QFileDialog &)> &look) {
    bool looked = false;
    // ShowFileDialog below blocks in the dialog's own event loop, and this zero-delay timer only
    // runs once that loop is going.
    QTimer::singleShot(0, [&] {
        QFileDialog *dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); }));
        // If no modal dialog appears, looked stays false, and the check after ShowFileDialog
        // reports the failure.
        if (!dialog) return;
        auto *view = dialog->findChild<QTreeView *>("treeView");
        auto *model = dialog->findChild<QFileSystemModel *>();
        // A negative count skips the wait for rows. This suits folders whose rows the model may
        // not list in a predictable number.
        if (files >= 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == files; }));
        }
        QTest::qWait(200);  // the list sorts and settles after loading
        look(*dialog);
        looked = true;
        // Rejecting the dialog is what lets ShowFileDialog return, and it returns empty.
        dialog->reject();
    });
    FileDialogRequest r;
    r.kind = kind;
    r.initialFolder = folder;
    r.filter = "All Files (*.*)|*.*";
    EXPECT_EQ(ShowFileDialog(r), QString());
    EXPECT_TRUE(looked);
}

// The columns were sized for short English texts, so the size, type and
// date of an ordinary file read "328…tes", "Uni…ent", "11 Dec …3:46:33".
TEST(FileDialogsTest, EveryColumnOfOrdinaryFilesReadsWholeAtTheFirstSize) {
    QTemporaryDir dir;
    const struct {
        const char *name;
        qint64 bytes;
    } files[] = {{"O1234.MIN", 328}, {"readme.txt", 12}, {"drawing.pdf", 1536000}, {"setup.sh", 4096},
                 {"LATHE-PROGRAM-WITH-A-LONGER-NAME.MIN", 51200}};
    for (const auto &f : files) {
        QFile file(dir.filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(f.bytes, 'N'));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("programs"));
    // Besides the five files, the model also lists the "programs" folder.
    const int rows = int(std::size(files)) + 1;
    UseScreenAreas({QRect(0, 0, 1366, 740)});  // a 1366 × 768 screen with a panel
    for (const auto kind : {FileDialogRequest::Kind::Open, FileDialogRequest::Kind::SaveAs}) {
        LookAtRealDialog(kind, dir.path(), rows, [&](QFileDialog &dialog) {
            // With a frame around it, the dialog fits a 1366 × 768 screen.
            EXPECT_LE(dialog.width() + 16, 1366);
            EXPECT_LE(dialog.height() + 48, 768);
            auto *view = dialog.findChild<QTreeView *>("treeView");
            ASSERT_TRUE(view->isVisible());
            const QModelIndex root = view->rootIndex();
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < view->header()->count(); ++column) {
                    const QModelIndex cell = root.model()->index(row, column, root);
                    const QRect shown = view->visualRect(cell);
                    const QString text = cell.data().toString();
                    // A cell as wide as its size hint shows its text unshortened, and a right edge
                    // inside the viewport means no column runs off to the side.
                    EXPECT_GE(shown.width(), view->sizeHintForIndex(cell).width()) << text.toStdString();
                    EXPECT_LE(shown.right(), view->viewport()->width()) << text.toStdString();
                }
            }
        });
    }
    UseScreenAreas({});
}

// The toolkit called such a name a missing file, and in Save As refused it
// without a word.
TEST(FileDialogsTest, ANameTooLongIsToldAndTheDialogStays) {
    QTemporaryDir dir;
    QStringList shown;
    SetMsgBoxResponder([&](const MsgBoxCall &call) {
        shown << call.prompt;
        return int(vbOK);
    });
    // 300 characters plus ".min" go past the usual 255-byte limit on a single file name.
    const QString name = QString(300, u'n') + ".min";
    for (const auto kind : {FileDialogRequest::Kind::Open, FileDialogRequest::Kind::SaveAs}) {
        shown.clear();
        LookAtRealDialog(kind, dir.path(), 0, [&](QFileDialog &dialog) {
            auto *box = dialog.findChild<QLineEdit *>("fileNameEdit");
            box->setText(name);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
        });
        // The prompt is the native path, then CRLF, then the message, and it appears exactly once
        // per dialog kind.
        EXPECT_EQ(shown, QStringList({QDir::toNativeSeparators(dir.filePath(name)) + "\r\n" + NameTooLongText()}));
    }
    SetMsgBoxResponder({});
}

// The toolkit said of a file it could not reach that it was not there: a
// name in Shift-JIS bytes (shown with replacement marks) and a loop of links.
TEST(FileDialogsTest, AFileTheOpenDialogCannotReachIsToldWithItsCause) {
    QTemporaryDir dir;
    const QByteArray shiftJisName = QFile::encodeName(dir.path()) + "/\x8D\x72\x89\xC1\x8D\x48.nc";
    // The file is created through POSIX open with the raw bytes, so the name reaches the file
    // system exactly as written.
    const int fd = ::open(shiftJisName.constData(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    // unlink serves as the deleter, so the raw-named file is removed when the test ends, before
    // the temporary folder itself is removed.
    const std::unique_ptr<const char, int (*)(const char *)> removed(shiftJisName.constData(), ::unlink);
    // a.nc and b.nc point at each other, so opening either one fails with ELOOP.
    ASSERT_TRUE(QFile::link(dir.filePath("b.nc"), dir.filePath("a.nc")));
    ASSERT_TRUE(QFile::link(dir.filePath("a.nc"), dir.filePath("b.nc")));
    const struct {
        QString path;
        QString why;
    } cases[] = {
        {QFile::decodeName(shiftJisName), NameNotUtf8Text()},
        {dir.filePath("a.nc"), "読み込みに失敗しました。（" + qt_error_string(ELOOP) + "）"},
    };
    QStringList shown;
    SetMsgBoxResponder([&](const MsgBoxCall &call) {
        shown << call.prompt;
        return int(vbOK);
    });
    for (const auto &c : cases) {
        shown.clear();
        LookAtRealDialog(FileDialogRequest::Kind::Open, dir.path(), -1, [&](QFileDialog &dialog) {
            auto *box = dialog.findChild<QLineEdit *>("fileNameEdit");
            box->setText(QFileInfo(c.path).fileName());
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_TRUE(dialog.isVisible());
        });
        EXPECT_EQ(shown, QStringList({c.path + "\r\n" + c.why}));
    }
    SetMsgBoxResponder({});
}

}  // namespace
}  // namespace brennvik
