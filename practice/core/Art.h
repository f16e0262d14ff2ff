#pragma once

#include <QImage>

// The practice server's pictures, drawn on first use. An unknown name gives no bytes.
namespace practice {

inline constexpr int avatarCount = 12;
inline constexpr int bannerCount = 3;
inline constexpr auto noticeBanner = "notice.png";

QByteArray avatarPng(const QString &name); // "avatar1.png" and up
QByteArray bannerPng(const QString &name); // "banner1.png" and up, and the notice
QByteArray placePng(const QString &name);  // "place1.png" to "place5.png"
QByteArray badgePng(int hue, const QString &emoji);

QByteArray toPng(const QImage &image);

} // namespace practice
