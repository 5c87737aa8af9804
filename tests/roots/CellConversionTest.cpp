// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "CellConversion.h"
#include "Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Accepted {
    const char* name;
    std::string text;
    char separator;
    float value;
};

void PrintTo(const Accepted& c, std::ostream* os) { *os << c.name; }

class ConversionAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ConversionAccepts, GivesTheFloatValue)
{
    const Accepted& c = GetParam();
    const float got = cellTextToFloat(c.text, c.separator);
    EXPECT_EQ(got, c.value) << "text '" << c.text << "'";
    EXPECT_EQ(std::signbit(got), std::signbit(c.value)) << "text '" << c.text << "'";
}

const std::string kFortyDigits(40, '9');

INSTANTIATE_TEST_SUITE_P(Table, ConversionAccepts, testing::Values(
    Accepted{"SeparatorAloneIsZero", ",", ',', 0.0f},
    Accepted{"MinusSeparatorIsNegativeZero", "-,", ',', -0.0f},
    Accepted{"TrailingSeparator", "5,", ',', 5.0f},
    Accepted{"LeadingSeparator", ",5", ',', 0.5f},
    Accepted{"NegativeLeadingSeparator", "-,5", ',', -0.5f},
    Accepted{"PlusSign", "+3", ',', 3.0f},
    Accepted{"SpacesAround", "  12,25  ", ',', 12.25f},
    Accepted{"NegativeZero", "-0", ',', -0.0f},
    Accepted{"EmptyExponent", "1e", ',', 1.0f},
    Accepted{"SignedEmptyExponent", "1E-", ',', 1.0f},
    Accepted{"Exponent", "1e3", ',', 1000.0f},
    Accepted{"NegativeExponent", "2,5E-1", ',', 0.25f},
    Accepted{"ExponentOfSeparatorAlone", ",e5", ',', 0.0f},
    Accepted{"ExponentWithLeadingZeros", "1e0000000005", ',', 1e5f},
    Accepted{"ExponentThenSpaces", "1e2 ", ',', 100.0f},
    Accepted{"TooSmallForFloatIsZero", "1e-50", ',', 0.0f},
    Accepted{"SubnormalFloat", "1e-45", ',', std::numeric_limits<float>::denorm_min()},
    Accepted{"TooSmallForExtendedIsZero", "-1e-4999", ',', -0.0f},
    Accepted{"LargestFloat", "3,4028234e38", ',', std::numeric_limits<float>::max()},
    Accepted{"ManyDigits", "0," + std::string(300, '0') + "1e302", ',', 10.0f},
    Accepted{"TinyExponent", "1e-499", ',', 0.0f},
    Accepted{"FourHundredDigitsScaledBack", "1" + std::string(399, '0') + "e-399", ',', 1.0f},
    Accepted{"FourHundredDigitFraction", "0,5" + std::string(398, '0'), ',', 0.5f},
    Accepted{"PointSeparator", "1.5", '.', 1.5f},
    Accepted{"PointSeparatorLeading", "-.5", '.', -0.5f},
    Accepted{"PointSeparatorAlone", ".", '.', 0.0f}
), [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, RoundsToFloatThroughExtendedPrecision)
{
    // A tenth is plotted where the nearest float lies, not the nearest double.
    EXPECT_EQ(double(cellTextToFloat("0,1", ',')), 0.10000000149011612);
    EXPECT_EQ(double(cellTextToFloat("-0.1", '.')), -0.10000000149011612);
    // Floats lie 8 apart here, and 105645060 is halfway between two. Past
    // the 53 bits of a double the first text is still above halfway, so it
    // rounds up; the second is above halfway only past the 64 bits of
    // extended precision, so it is read as exactly halfway and rounds to
    // the even neighbour.
    EXPECT_EQ(cellTextToFloat("105645060,0000000006", ','), 105645064.0f);
    EXPECT_EQ(cellTextToFloat("105645060,000000000000001", ','), 105645056.0f);
}

TEST(Conversion, RoundsTwiceAtTheEndsOfFloatsRange)
{
    // Floats overflow from (2^25 - 1) · 2^103 up, and extended values lie
    // 2^64 apart there. Halfway below that point ties to its even
    // significand, so overflows; anything less is the largest float.
    EXPECT_THROW(cellTextToFloat("340282356779733661628316023421287792640", ','), EConvertError);
    EXPECT_EQ(cellTextToFloat("340282356779733661628316023421287792639,9", ','),
              std::numeric_limits<float>::max());
    // Half the least subnormal, 2^-150, ties to zero. Extended values lie
    // 2^-213 apart there, so 2^-150 + 2^-214 ties back down to it and gives
    // zero too; a hair more rounds up, and the float is the least subnormal.
    const std::string half = "700649232162408535461864791644958065640130970938257885878534141944895541342930300"
                             "743319094181060791015625e-150";
    const std::string halfAndHalfAUnit =
        "700649232162408535499847062627997260630023940016505714495418005279375321208049420706635127103640035651757"
        "4757270856544003721105319526518684369875700213015079498291015625";
    EXPECT_EQ(cellTextToFloat(half, ','), 0.0f);
    EXPECT_EQ(cellTextToFloat(halfAndHalfAUnit + "e-214", ','), 0.0f);
    EXPECT_EQ(cellTextToFloat(halfAndHalfAUnit + "1e-215", ','), std::numeric_limits<float>::denorm_min());
}

TEST(Conversion, ReadsPastesOfTensOfThousandsOfDigits)
{
    // Through MinGW-w64's strtold the conversion once read more than 20,000
    // significant digits ten times too large for each one past that.
    EXPECT_EQ(cellTextToFloat("4," + std::string(39999, '1'), ','), cellTextToFloat("4,1111111111", ','));
    EXPECT_EQ(cellTextToFloat("-0," + std::string(20001, '7'), ','), cellTextToFloat("-0,7777777777", ','));
}

struct Rejected {
    const char* name;
    std::string text;
    char separator;
};

void PrintTo(const Rejected& c, std::ostream* os) { *os << c.name; }

class ConversionRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ConversionRejects, ThrowsWithTheWholeText)
{
    const Rejected& c = GetParam();
    try {
        cellTextToFloat(c.text, c.separator);
        FAIL() << "accepted '" << c.text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid floating point value");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ConversionRejects, testing::Values(
    Rejected{"Empty", "", ','},
    Rejected{"OnlySpaces", "   ", ','},
    Rejected{"MinusAlone", "-", ','},
    Rejected{"DoubleMinus", "--1", ','},
    Rejected{"MinusInside", "1-2", ','},
    Rejected{"TwoSeparators", "1,2,3", ','},
    Rejected{"PointUnderCommaSeparator", "1.5", ','},
    Rejected{"CommaUnderPointSeparator", "1,5", '.'},
    Rejected{"LeadingTab", "\t1", ','},
    Rejected{"TrailingTab", "1\t", ','},
    Rejected{"SpaceInside", "1 2", ','},
    Rejected{"ExponentWithoutMantissa", "e5", ','},
    Rejected{"SignsInExponent", "1e+-2", ','},
    Rejected{"ExponentDigitsPastTheLimit", "1e5000", ','},
    Rejected{"TooLargeForFloat", "1e39", ','},
    Rejected{"TooLargeNegative", "-3,5e38", ','},
    Rejected{"FortyDigits", kFortyDigits, ','},
    Rejected{"FourHundredNines", std::string(400, '9'), ','},
    Rejected{"HugeExponent", "1e99999", ','},
    Rejected{"NegativeHugeExponent", "-1e99999", ','},
    Rejected{"TooLargeForExtended", "1e4999", ','},
    Rejected{"Infinity", "inf", ','},
    Rejected{"MinusInfinity", "-Infinity", ','},
    Rejected{"NotANumber", "nan", ','},
    Rejected{"Hexadecimal", "0x10", ','},
    Rejected{"NulInside", std::string("1\0", 2), ','}
), [](const auto& info) { return std::string(info.param.name); });

TEST(Conversion, MessageKeepsSpacesAndCyrillicText)
{
    try {
        cellTextToFloat(" 1 x ", ',');
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "' 1 x ' is not a valid floating point value");
    }
    EXPECT_EQ(notAFloatMessage("корень"), "'корень' is not a valid floating point value");
}

} // namespace
