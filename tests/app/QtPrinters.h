#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <ostream>

// Readable failures for Qt's texts: their UTF-8 bytes, quoted as gtest quotes strings.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
// A rectangle as "x,y wxh".
void PrintTo(const QRect& rect, std::ostream* os);
