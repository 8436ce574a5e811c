// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

#include "files/FileRead.h"
#include "files/FileWrite.h"
#include "records/TextDecoding.h"
#include "session/Settings.h"

namespace tovel {

namespace {

// A settings file is a few kilobytes; anything much larger is not one.
constexpr size_t kMaxSettingsFileBytes = 1 << 20;

// The settings file holds its groups plainly, [General], [Tree] and [Check]. QSettings
// writes its keys without a group as [General] (a group of that name would
// become [%General]), so General's values are its top-level keys.
constexpr const char* kTreeGroup = "Tree/";
constexpr const char* kCheckGroup = "Check/";
// Older versions kept both groups under the registry's key path, as
// [Software] with keys Pellandor\Tovel\General\... ; such a file is read
// once and written anew in the plain form.
constexpr const char* kOldGeneral = "Software/Pellandor/Tovel/General/";
constexpr const char* kOldTree = "Software/Pellandor/Tovel/Tree/";

constexpr const char* kTrueBytes = "\xff\xff";
const std::string kFalseBytes(2, '\0');

// QSettings reads "\" as its own separator, so the key path uses "/".
std::string iniGroup(const std::string& keyPath) {
    if (keyPath == kGeneralKey) return std::string();
    if (keyPath == kTreeKey) return kTreeGroup;
    if (keyPath == kCheckKey) return kCheckGroup;
    std::string g = keyPath;
    for (char& c : g)
        if (c == '\\') c = '/';
    return g + "/";
}

std::string iniKey(const std::string& keyPath, const std::string& name) { return iniGroup(keyPath) + name; }

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The key path and value name a key of the file stands for; the old form's
// keys are given the key path of the plain form.
std::pair<std::string, std::string> settingOfIniKey(const std::string& key) {
    if (key.find('/') == std::string::npos) return {kGeneralKey, key};
    if (startsWith(key, kTreeGroup)) return {kTreeKey, key.substr(std::string(kTreeGroup).size())};
    if (startsWith(key, kCheckGroup)) return {kCheckKey, key.substr(std::string(kCheckGroup).size())};
    if (startsWith(key, kOldGeneral)) return {kGeneralKey, key.substr(std::string(kOldGeneral).size())};
    if (startsWith(key, kOldTree)) return {kTreeKey, key.substr(std::string(kOldTree).size())};
    return {std::string(), key};
}

}  // namespace

std::string settingsFilePath() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty()) base = QDir::homePath() + "/.config";
    return (base + "/Pellandor/Tovel.ini").toStdString();
}

IniSettingsBackend::IniSettingsBackend(std::string path) : path_(std::move(path)) {
    // Read through the bounded reader first: a FIFO or a device in its place
    // would hang QSettings, and what cannot be read is told apart from what
    // is not there.
    const FileContents raw = readRegularFile(path_, kMaxSettingsFileBytes);
    if (raw.status == OpenStatus::Missing) return;
    state_ = SettingsFileState::Unreadable;
    if (raw.status != OpenStatus::Opened || raw.tooLarge || raw.readFailed) return;
    // The file is text, as QSettings writes it and a user edits it: control
    // bytes mean something else stands there, which QSettings would still
    // read as some odd keys.
    const auto control = [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
    };
    if (std::any_of(raw.bytes.begin(), raw.bytes.end(), control)) return;
    const QString file = QString::fromStdString(path_);
    QSettings ini(file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) return;
    // Text that yields not one key is no settings file, whatever it is.
    const bool blank = std::all_of(raw.bytes.begin(), raw.bytes.end(),
                                   [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (!blank && ini.allKeys().isEmpty()) return;
    state_ = SettingsFileState::Read;
    // The old form's values count only where the plain form has none.
    std::map<std::string, StoredValue> old;
    for (const QString& qkey : ini.allKeys()) {
        if (qkey.isEmpty()) continue;
        const std::string key = qkey.toStdString();
        const QVariant v = ini.value(qkey);
        const auto [keyPath, name] = settingOfIniKey(key);
        StoredValue stored;
        if (v.typeId() == QMetaType::QString) {
            stored.bytes = v.toString().toStdString();
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            stored = StoredValue{true, std::string(b.constData(), static_cast<size_t>(b.size()))};
            // Bytes that are no UTF-8 under a text's name are how a text that
            // is none (a path in another encoding) was written: see commit().
            if (isTextSetting(keyPath, name) && !isValidUtf8(stored.bytes)) stored.binary = false;
        } else {
            // A list or some other QSettings type, written by hand: kept as
            // bytes that no kind accepts, so reading it gives the default.
            stored = StoredValue{true, std::string()};
        }
        const bool oldForm = startsWith(key, kOldGeneral) || startsWith(key, kOldTree);
        if (!oldForm && isBooleanSetting(keyPath, name) && !stored.binary) {
            // Any other text is no boolean, and reads as the default.
            const QString text = QString::fromStdString(stored.bytes).trimmed().toLower();
            stored = StoredValue{true, text == "true"    ? std::string(kTrueBytes)
                                       : text == "false" ? kFalseBytes
                                                         : std::string()};
        }
        if (keyPath.empty())
            values_[key] = stored;
        else
            (oldForm ? old : values_)[iniKey(keyPath, name)] = stored;
    }
    values_.merge(old);
}

int IniSettingsBackend::openKey(Hive hive, const std::string& keyPath) const {
    if (hive != Hive::CurrentUser) return kSettingMissing;
    const std::string prefix = iniGroup(keyPath);
    if (prefix.empty()) {
        for (const auto& entry : values_)
            if (entry.first.find('/') == std::string::npos) return kSettingDone;
        return kSettingMissing;
    }
    auto it = values_.lower_bound(prefix);
    return it != values_.end() && it->first.compare(0, prefix.size(), prefix) == 0 ? kSettingDone : kSettingMissing;
}

std::optional<StoredValue> IniSettingsBackend::value(Hive hive, const std::string& keyPath,
                                                     const std::string& name) const {
    if (hive != Hive::CurrentUser) return std::nullopt;
    auto it = values_.find(iniKey(keyPath, name));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

int IniSettingsBackend::setValue(Hive hive, const std::string& keyPath, const std::string& name, const StoredValue& v) {
    // Only the current user's store exists on this platform.
    if (hive != Hive::CurrentUser) return kSettingMissing;
    values_[iniKey(keyPath, name)] = v;
    return kSettingDone;
}

bool IniSettingsBackend::commit() {
    if (state_ == SettingsFileState::Unreadable) return false;
    const QString target = QString::fromStdString(path_);
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath())) return false;
    // QSettings writes only to a file of its own: it writes into a private
    // folder beside the target, and the text it made goes to the target
    // through the one checked, atomic writer.
    QTemporaryDir scratch(info.absolutePath() + "/.Tovel-XXXXXX");
    if (!scratch.isValid()) return false;
    const QString temp = scratch.filePath(QStringLiteral("Tovel.ini"));
    {
        QSettings out(temp, QSettings::IniFormat);
        for (const auto& [key, v] : values_) {
            const QString k = QString::fromStdString(key);
            const auto [keyPath, name] = settingOfIniKey(key);
            if (isBooleanSetting(keyPath, name) && v.binary && (v.bytes == kTrueBytes || v.bytes == kFalseBytes))
                out.setValue(k, QString(v.bytes == kTrueBytes ? "true" : "false"));
            // A text goes in as a QString, which holds only what UTF-8 can
            // say: a path's bytes that are not UTF-8 go in as bytes instead,
            // and come back as that text.
            else if (v.binary || !isValidUtf8(v.bytes))
                out.setValue(k, QByteArray(v.bytes.data(), static_cast<qsizetype>(v.bytes.size())));
            else
                out.setValue(k, QString::fromStdString(v.bytes));
        }
        out.sync();
        if (out.status() != QSettings::NoError) return false;
    }
    const FileContents text = readRegularFile(QFile::encodeName(temp).toStdString(), kMaxSettingsFileBytes);
    if (text.status != OpenStatus::Opened || text.tooLarge || text.readFailed) return false;
    return writeFileAtomically(QFile::encodeName(target).toStdString(), text.bytes).empty();
}

SettingsFileState loadSettingsFile(SettingsValues& settings, const std::string& group) {
    IniSettingsBackend store(settingsFilePath());
    loadSettings(settings, store, group);
    settings.settingsFileUnreadable = store.state() == SettingsFileState::Unreadable;
    return store.state();
}

bool saveSettingsFile(const SettingsValues& settings) {
    if (settings.settingsFileUnreadable) return false;
    IniSettingsBackend store(settingsFilePath());
    saveSettings(settings, store);
    return store.commit();
}

std::string settingsUnreadableText(const std::string& path) {
    return "The settings file " + path +
           " could not be read. The default settings are used, and the file is left as it is.";
}

std::string settingsNotSavedText(const std::string& path) {
    return "The settings file " + path + " could not be written, so the settings of this run are not kept.";
}

}  // namespace tovel
