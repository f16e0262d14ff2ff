#pragma once

#include <QByteArray>
#include <QString>

// Empty if the file cannot be read.
QByteArray readFile(const QString &path);

// Replaces the file atomically, readable by its owner only, making its folder if need be. Logs a failure.
void writePrivateFile(const QString &path, const QByteArray &bytes);
