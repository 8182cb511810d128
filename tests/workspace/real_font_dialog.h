#pragma once
// The toolkit's font dialog answered as a user answers it.

#include <QAbstractItemView>
#include <QApplication>
#include <QFontDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace brennvik {

struct FontDialogAnswer {
    const char *typedSize = nullptr;   // typed into the size box, after emptying it key by key
    const char *listedSize = nullptr;  // or chosen from the size list
    bool otherFace = false;            // another face chosen afterwards
};

// Answers the next font dialog with OK after `answer`; `shown` gets what
// its size box showed then.
inline void AnswerNextFontDialog(const FontDialogAnswer &answer, QString *shown) {
    QTimer::singleShot(0, [answer, shown] {
        QFontDialog *dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())); }));
        // The face and style boxes only show the lists' choice; the sample has its own name.
        QLineEdit *box = nullptr;
        for (QLineEdit *e : dialog->findChildren<QLineEdit *>())
            if (!e->isReadOnly() && e->objectName() != QStringLiteral("qt_fontDialog_sampleEdit")) box = e;
        ASSERT_NE(box, nullptr);
        // The face, style and size lists, in that order.
        const QList<QAbstractItemView *> lists = dialog->findChildren<QAbstractItemView *>();
        ASSERT_GE(lists.size(), 3);
        if (answer.typedSize) {
            box->setFocus();
            box->end(false);
            for (int i = 0; i < 8 && !box->text().isEmpty(); ++i) QTest::keyClick(box, Qt::Key_Backspace);
            ASSERT_EQ(box->text(), QString()) << "the box can be emptied";
            QTest::keyClicks(box, QString::fromLatin1(answer.typedSize));
        }
        if (answer.listedSize) {
            QAbstractItemView *sizes = lists[2];
            const QModelIndexList rows = sizes->model()->match(sizes->model()->index(0, 0), Qt::DisplayRole,
                                                               QString::fromLatin1(answer.listedSize), 1, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1) << answer.listedSize;
            sizes->setCurrentIndex(rows[0]);
        }
        if (answer.otherFace) {
            QAbstractItemView *faces = lists[0];
            const int row = faces->currentIndex().row() == 0 ? 1 : 0;
            faces->setCurrentIndex(faces->model()->index(row, 0));
        }
        *shown = box->text();
        dialog->accept();
    });
}

}  // namespace brennvik
