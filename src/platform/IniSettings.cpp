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
#include "session/Settings.h"

namespace tovel {

namespace {

// A settings file is a few kilobytes; anything much larger is not one.
constexpr size_t kMaxSettingsFileBytes = 1 << 20;

// QSettings reads "\" as its own separator, so the key path uses "/".
std::string iniGroup(const std::string& keyPath) {
    std::string g = keyPath;
    for (char& c : g)
        if (c == '\\') c = '/';
    return g;
}

std::string iniKey(const std::string& keyPath, const std::string& name) { return iniGroup(keyPath) + "/" + name; }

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
    for (const QString& key : ini.allKeys()) {
        if (key.isEmpty()) continue;
        const QVariant v = ini.value(key);
        StoredValue stored;
        if (v.typeId() == QMetaType::QString) {
            stored.bytes = v.toString().toStdString();
        } else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            stored = StoredValue{true, std::string(b.constData(), static_cast<size_t>(b.size()))};
        } else {
            // A list or some other QSettings type, written by hand: kept as
            // bytes that no kind accepts, so reading it gives the default.
            stored = StoredValue{true, std::string()};
        }
        values_[key.toStdString()] = stored;
    }
}

int IniSettingsBackend::openKey(Hive hive, const std::string& keyPath) const {
    if (hive != Hive::CurrentUser) return kSettingMissing;
    const std::string prefix = iniGroup(keyPath) + "/";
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
            if (v.binary)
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
