// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartDescription.h"

#include "TChart.h"

#include <array>
#include <charconv>

namespace {

// U+2212, which screen readers say as "minus", where a hyphen may be skipped.
constexpr std::string_view kMinusSign = "\u2212";
// Range ends after a zoom are arbitrary; seven digits tell apart the ends of
// the narrowest range the chart allows.
constexpr int kRangeDigits = 7;

} // namespace

DescribedAxis describedAxis(const TChart& chart, AxisId axis)
{
    return {chart.design().axis(axis).title, chart.range(axis)};
}

std::string spokenNumber(double value, char separator, int significantDigits)
{
    // This holds the shortest round-trip form of any double and a 7-digit general form.
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::to_chars_result written{};
    const auto asFloat = static_cast<float>(value);
    // A value that is exactly a float is written with float's shortest digits: 0.1f held as
    // 0.10000000149011612 is written "0.1".
    if (significantDigits > 0)
        written = std::to_chars(first, last, value, std::chars_format::general, significantDigits);
    else if (static_cast<double>(asFloat) == value)
        written = std::to_chars(first, last, asFloat);
    else
        written = std::to_chars(first, last, value);

    std::string text;
    for (const char* c = first; c != written.ptr; ++c) {
        // This also catches the exponent's sign, so 1e-40 reads "1e−40".
        if (*c == '-')
            text += kMinusSign;
        else if (*c == '.')
            text += separator;
        else
            text += *c;
    }
    return text;
}

// Ends are included, matching how the chart decides whether to draw a point.
bool withinAxes(double x, double y, const DescribedAxis& bottom, const DescribedAxis& left)
{
    return bottom.range.contains(x) && left.range.contains(y);
}

std::string describeRoot(const RootPoint& point, const DescribedAxis& bottom, const DescribedAxis& left,
                         char separator)
{
    // The coordinates are parted by a semicolon: the comma may be the
    // decimal separator.
    std::string text = point.label + ": " + spokenNumber(point.x, separator) + "; "
        + spokenNumber(point.y, separator);
    // The root is still described, with a note that it is off the visible area.
    if (!withinAxes(point.x, point.y, bottom, left))
        text += " (вне видимой области)";
    return text;
}

std::string describeAxis(const DescribedAxis& axis, char separator)
{
    return std::string(axis.title) + " от " + spokenNumber(axis.range.minimum, separator, kRangeDigits)
        + " до " + spokenNumber(axis.range.maximum, separator, kRangeDigits);
}

std::string describePlot(const DescribedAxis& bottom, const DescribedAxis& left,
                         const std::vector<RootPoint>& points, char separator)
{
    if (points.empty())
        return "Корней на графике нет.";
    // The count comes first, then each root in the vector's order, each as its own sentence.
    std::string text = "Корней на графике: " + std::to_string(points.size()) + ".";
    for (const RootPoint& point : points)
        text += " " + describeRoot(point, bottom, left, separator) + ".";
    return text;
}

std::string describeChart(const DescribedAxis& bottom, const DescribedAxis& left,
                          const std::vector<RootPoint>& points, char separator)
{
    // Both axes come before the points, so the listener knows the visible range before hearing
    // which roots fall outside it.
    return "По горизонтали " + describeAxis(bottom, separator) + "; по вертикали "
        + describeAxis(left, separator) + ". " + describePlot(bottom, left, points, separator);
}
