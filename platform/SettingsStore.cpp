#include "SettingsStore.h"

#include "AnsiFiles.h"
#include "FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace brennvik {

namespace {
QString &OverridePath() {
    static QString path;
    return path;
}
QStringList &WriteLog() {
    static QStringList log;
    return log;
}
SettingsWriteFailure &WriteFailure() {
    static SettingsWriteFailure failure;
    return failure;
}
QString GroupKey(const QString &section, const QString &key) { return section + u'/' + key; }

// The toolkit tells only that the file could not be written. It writes a
// lock file and a new file in the folder (made first where missing) and
// then replaces the file; the system tells which of those it refuses.
SettingsWriteFailure WhyNotWritten(const QString &path) {
    SettingsWriteFailure why;
    why.problem = FileProblem::Other;
    QString folder = QFileInfo(path).absolutePath();
    for (FileProblem missing = LookUpProblem(folder);
         missing == FileProblem::NotFound || missing == FileProblem::FolderNotFound; missing = LookUpProblem(folder)) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder) break;
        folder = parent;
    }
    if (const FileProblem lookUp = LookUpProblem(folder, &why.systemText); lookUp != FileProblem::None) {
        why.problem = lookUp;
        return why;
    }
#ifdef Q_OS_UNIX
    int error = 0;
    FileProblem denied = FileProblem::FolderNotWritable;
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        error = errno;
    } else if (QFileInfo::exists(path) && ::access(QFile::encodeName(path).constData(), W_OK) != 0) {
        error = errno;
        denied = FileProblem::NoPermission;
    }
    if (error) {
        why.problem = ProblemOfError(error, path, denied);
        why.systemText = qt_error_string(error);
        return why;
    }
#endif
    // Nothing refuses the write: what the system says of writing a file of
    // the settings file's size beside it (a full disk).
    if (folder == QFileInfo(path).absolutePath()) {
        const FileBytesWrite trial = CheckFileWritable(path, std::max<qint64>(QFileInfo(path).size(), 1));
        if (!trial.ok) {
            why.problem = trial.problem;
            why.systemText = trial.error;
        }
    }
    return why;
}

// Whether a value was not stored. The toolkit's status tells of the first
// fault of reading the file as well as of writing it: a file it could not
// parse (edited by hand) it writes all the same, and a value that reads
// back was stored.
bool NotStored(const QSettings &settings, const QString &groupKey, const QString &value) {
    switch (settings.status()) {
    case QSettings::NoError: return false;
    case QSettings::FormatError: {
        const QSettings stored(settings.fileName(), QSettings::IniFormat);
        return stored.value(groupKey).toString() != value;
    }
    case QSettings::AccessError: break;
    }
    return true;
}

// The toolkit reads the whole file before any value: a named pipe in its
// place kept the program from starting, and a device would fill the memory.
// Such a file is neither read nor written, and every value is its default.
bool SettingsFileIsUsable(const QString &path) {
    const QFileInfo file(path);
    return !file.exists() || (file.isFile() && file.size() <= kLargestFileRead);
}
}  // namespace

QString SettingsFilePath() {
    if (!OverridePath().isEmpty()) return OverridePath();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(folder).filePath(QStringLiteral("Brennvik/Brennvik.ini"));
}

void SetSettingsFilePath(const QString &path) { OverridePath() = path; }

QString GetSetting(const QString &app, const QString &section, const QString &key, const QString &defaultValue) {
    Q_UNUSED(app);  // one application per file
    if (!SettingsFileIsUsable(SettingsFilePath())) return defaultValue;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    const QVariant v = settings.value(GroupKey(section, key));
    return v.isValid() ? v.toString() : defaultValue;
}

void SaveSetting(const QString &app, const QString &section, const QString &key, const QString &value) {
    Q_UNUSED(app);
    if (!SettingsFileIsUsable(SettingsFilePath())) return;
    QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    settings.setValue(GroupKey(section, key), value);
    settings.sync();
    if (WriteFailure().problem == FileProblem::None && NotStored(settings, GroupKey(section, key), value))
        WriteFailure() = WhyNotWritten(SettingsFilePath());
    WriteLog().append(GroupKey(section, key));
}

SettingsWriteFailure LastSettingsWriteFailure() { return WriteFailure(); }
void ClearSettingsWriteFailure() { WriteFailure() = SettingsWriteFailure(); }

QStringList SettingsWriteLog() { return WriteLog(); }
void ClearSettingsWriteLog() { WriteLog().clear(); }

}  // namespace brennvik
