/*
 * Implements the settings store on two QSettings objects: settings_ holds the user's values,
 * addressed as section/key, and suite_, which may be null, is read only for the suite's
 * installation directory. The default constructor uses the platform's user store and the
 * system-wide suite settings, while the path constructor reads both from INI files. Integers and
 * texts pass as Latin-1 strings, and folder paths use the file system's encoding.
 */
#include "gui/qt_settings_store.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "gui/latin1.h"

namespace vk {

namespace {

// Each char maps to the code point of the same value, and the view need not be null-terminated
// because its size is passed.
QString ViewToQt(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

// One INI group per section: "section/key".
QString KeyPath(std::string_view section, std::string_view key) {
    return ViewToQt(section) + QLatin1Char('/') + ViewToQt(key);
}

QString Organization() {
    return ViewToQt(kSettingsOrganization);
}

// The desktop's own settings store: the registry on Windows, an INI file elsewhere.
#ifdef Q_OS_WIN
constexpr QSettings::Format kUserFormat = QSettings::NativeFormat;
#else
constexpr QSettings::Format kUserFormat = QSettings::IniFormat;
#endif

// The suite's installation key below the organization, as an application name.
const char* const kSuiteApplication = "VKSurvey for Windows";

std::unique_ptr<QSettings> SystemSuiteSettings() {
#ifdef Q_OS_WIN
    // A 32-bit suite writes its machine-wide key into the 32-bit registry view.
    return std::make_unique<QSettings>(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") +
                                           Organization() + QLatin1Char('\\') +
                                           QLatin1String(kSuiteApplication),
                                       QSettings::Registry32Format);
#else
    // Elsewhere the suite settings are an INI file in the system scope, so every user reads the
    // same file.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope, Organization(),
                                       QLatin1String(kSuiteApplication));
#endif
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(kUserFormat, QSettings::UserScope, Organization(),
                                            ViewToQt(kSettingsApplication))),
      suite_(SystemSuiteSettings()) {}

QtSettingsStore::QtSettingsStore(const std::string& iniPath, const std::string& suiteIniPath)
    : settings_(
          std::make_unique<QSettings>(QFile::decodeName(iniPath.c_str()), QSettings::IniFormat)) {
    // An empty suite path leaves suite_ null, so SuiteInstallDirectory then returns an empty
    // string.
    if (!suiteIniPath.empty())
        suite_ = std::make_unique<QSettings>(QFile::decodeName(suiteIniPath.c_str()),
                                             QSettings::IniFormat);
}

QtSettingsStore::~QtSettingsStore() = default;

int32_t QtSettingsStore::GetInt(std::string_view section, std::string_view key,
                                int32_t fallback) const {
    const QVariant value = settings_->value(KeyPath(section, key));
    // A native integer is returned as it is. A string such as " 42 " is trimmed and parsed as
    // decimal. Any other type, or text such as "4x" or a number beyond int, gives the fallback.
    if (value.typeId() == QMetaType::Int) return value.toInt();
    if (value.typeId() != QMetaType::QString) return fallback;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : fallback;
}

std::string QtSettingsStore::GetText(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.isValid()) return std::string(fallback);
    // An INI value edited by hand with unquoted commas reads back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return FromQt(value.toStringList().join(QStringLiteral(", ")));
    // Other types convert through QVariant, and a missing key or one that cannot convert gives the
    // fallback.
    if (!value.canConvert<QString>()) return std::string(fallback);
    return FromQt(value.toString());
}

void QtSettingsStore::WriteInt(std::string_view section, std::string_view key, int32_t value) {
    settings_->setValue(KeyPath(section, key), static_cast<int>(value));
}

void QtSettingsStore::WriteText(std::string_view section, std::string_view key,
                                std::string_view value) {
    settings_->setValue(KeyPath(section, key), ViewToQt(value));
}

std::string QtSettingsStore::SuiteInstallDirectory() const {
    if (!suite_) return {};
    const QVariant value = suite_->value(QLatin1String(kSuiteLocationKeyPath));
    // A missing or non-string value gives an empty result.
    if (value.typeId() != QMetaType::QString) return {};
    // A folder name: in the file system's encoding, not Latin-1.
    std::string location = QFile::encodeName(value.toString()).toStdString();
    // A path longer than kSuiteLocationMaxLength bytes after encoding is rejected as empty rather
    // than cut short.
    return location.size() > kSuiteLocationMaxLength ? std::string() : location;
}

bool QtSettingsStore::Sync() {
    settings_->sync();
    // The result is the store's status after this sync, so a failed write shows up as false.
    return settings_->status() == QSettings::NoError;
}

std::string QtSettingsStore::Location() const {
    return QFile::encodeName(settings_->fileName()).toStdString();
}

std::string QtSettingsStore::SystemSuiteSettingsPath() {
    // Builds a fresh system-scope QSettings only to ask where it lives, whatever suite path the
    // INI constructor was given.
    return QFile::encodeName(SystemSuiteSettings()->fileName()).toStdString();
}

}  // namespace vk
