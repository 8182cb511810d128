#include "SettingsStore.h"

#include "AnsiFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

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
QString GroupKey(const QString &section, const QString &key) { return section + u'/' + key; }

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
    WriteLog().append(GroupKey(section, key));
}

QStringList SettingsWriteLog() { return WriteLog(); }
void ClearSettingsWriteLog() { WriteLog().clear(); }

}  // namespace brennvik
