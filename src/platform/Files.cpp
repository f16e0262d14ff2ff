/*
 * Reads whole files, and writes through QSaveFile, which leaves the old file in place until commit
 * succeeds.
 */
#include "platform/Files.h"

#include "platform/Log.h"

#include <QDir>
#include <QSaveFile>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePrivateFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The chain stops at the first failure, so a short write is not committed. Permissions are
    // narrowed before any content is written.
    const bool written = file.open(QIODevice::WriteOnly) &&
                         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.commit();
    if (!written)
        Log::check("Cannot write " + path + ": " + file.errorString());
}
