#include "SettingsStore.h"

#include "AnsiFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
    }
#endif
    return why;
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
    if (settings.status() != QSettings::NoError && WriteFailure().problem == FileProblem::None)
        WriteFailure() = WhyNotWritten(SettingsFilePath());
    WriteLog().append(GroupKey(section, key));
}

SettingsWriteFailure LastSettingsWriteFailure() { return WriteFailure(); }
void ClearSettingsWriteFailure() { WriteFailure() = SettingsWriteFailure(); }

QStringList SettingsWriteLog() { return WriteLog(); }
void ClearSettingsWriteLog() { WriteLog().clear(); }

}  // namespace brennvik
