#pragma once

#include <QTest>

#include <cstdio>
#include <string>

// QCOMPARE compares floating-point values fuzzily; the model's values are defined to the last
// bit, so these tests compare exactly and print both sides in full precision when they differ.
inline std::string exactText(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
    return text;
}

#define COMPARE_EXACT(actual, expected)                                                            \
    QVERIFY2((actual) == (expected),                                                               \
        ("actual " + exactText(actual) + ", expected " + exactText(expected)).c_str())
