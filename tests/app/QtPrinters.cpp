/*
 * Prints Qt values in failed checks; gtest finds these overloads by argument-dependent lookup,
 * since Qt's classes live in the global namespace too.
 */
#include "tests/app/QtPrinters.h"

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* os) { *os << testing::PrintToString(text.toStdString()); }
void PrintTo(const QByteArray& bytes, std::ostream* os) { *os << testing::PrintToString(bytes.toStdString()); }
void PrintTo(const QRect& rect, std::ostream* os)
{
    *os << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}
