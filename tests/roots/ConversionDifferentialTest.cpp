// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

// Compares the cell conversion with a second, deliberately naive reading of
// the same rules (a state machine) and with the values the references give:
// GNU MPFR's exact rounding where it was found, the C library's strtold where
// long double is the x87 extended format. The conversion must accept or
// reject every text as the reading does, and give each reference's float for
// every accepted one; its big-integer path must give what its 128-bit path
// gives.

#include "CellConversion.h"
#include "Exception.h"
#include "HardTexts.h"
#include "ReferenceConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = "0123456789,.-+eE \t";

std::optional<float> realConvert(const std::string& text, char separator)
{
    try {
        return cellTextToFloat(text, separator);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// What the conversion gives through the big-integer path alone.
std::optional<float> bigIntegerConvert(const std::string& text, char separator)
{
    const CellNumber number = readCellNumber(text, separator);
    const std::optional<float> value =
        roundDecimalToFloat(number.digits, number.scale, RoundingPath::InBigIntegersOnly);
    if (value && number.negative)
        return -*value;
    return value;
}

std::string shown(const std::string& text, char separator)
{
    std::ostringstream out;
    out << "'";
    for (const char c : text)
        out << (c == '\t' ? std::string("\\t") : std::string(1, c));
    out << "' with separator '" << separator << "'";
    return out.str();
}

struct Tally {
    long accepted = 0;
    long rejected = 0;
    long referenced = 0; // accepted texts compared with a value reference
    std::vector<std::string> disagreements;

    void disagree(const std::string& text, char separator, const std::string& what)
    {
        if (disagreements.size() < 20)
            disagreements.push_back(shown(text.substr(0, 300), separator)
                                    + (text.size() > 300 ? " (" + std::to_string(text.size()) + " characters)" : "")
                                    + ": " + what);
    }

    void compare(const std::string& text, char separator)
    {
        const std::optional<ReferenceNumber> number = referenceRead(text, separator);
        const std::optional<float> got = realConvert(text, separator);
        if (!number) {
            if (got)
                disagree(text, separator, "the rules reject it, the conversion gives " + shownResult(got));
            ++rejected;
            return;
        }
        std::optional<float> big;
        try {
            big = bigIntegerConvert(text, separator);
        } catch (const EConvertError&) {
            disagree(text, separator, "the rules accept it, the conversion's reading does not");
            ++rejected;
            return;
        }
        if (!sameResult(big, got))
            disagree(text, separator,
                     "the big-integer path gives " + shownResult(big) + ", the conversion " + shownResult(got));
        const std::vector<ReferenceValue> references = referenceValues(*number);
        for (const ReferenceValue& reference : references)
            if (!sameResult(reference.value, got))
                disagree(text, separator, std::string(reference.name) + " gives " + shownResult(reference.value)
                                              + ", the conversion " + shownResult(got));
        referenced += !references.empty();
        (got ? accepted : rejected) += 1;
    }
};

std::string listed(const std::vector<std::string>& lines)
{
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

TEST(ConversionDifferential, AgreesOnEveryTextOfUpToFourCharacters)
{
    Tally tally;
    for (const char separator : {',', '.'}) {
        std::vector<std::string> texts{""};
        for (int length = 1; length <= 4; ++length) {
            std::vector<std::string> longer;
            for (const auto& text : texts)
                if (text.size() == std::size_t(length - 1))
                    for (const char c : kAlphabet)
                        longer.push_back(text + c);
            texts.insert(texts.end(), longer.begin(), longer.end());
        }
        for (const auto& text : texts)
            tally.compare(text, separator);
    }
    EXPECT_TRUE(tally.disagreements.empty()) << listed(tally.disagreements);
    EXPECT_GT(tally.accepted, 1000);
}

// Texts shaped like numbers (spaces, sign, digits, separator, exponent), long
// enough to reach the limits of float and extended precision, with a share of
// them damaged by one random edit.
class NumberLikeTexts {
public:
    explicit NumberLikeTexts(unsigned seed) : random_(seed) {}

    std::string next(char separator)
    {
        std::string text(pick(0, 2), ' ');
        if (chance(0.4))
            text += chance(0.5) ? '-' : '+';
        text += digits(pick(0, 12));
        if (chance(0.6)) {
            text += separator;
            text += digits(pick(0, 25));
        }
        if (chance(0.6)) {
            text += chance(0.5) ? 'e' : 'E';
            if (chance(0.5))
                text += chance(0.5) ? '-' : '+';
            text += chance(0.5) ? nearRangeLimit() : digits(pick(0, 5));
        }
        text += std::string(pick(0, 2), ' ');
        if (chance(0.3))
            damage(text);
        return text;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::string digits(int count)
    {
        std::string out;
        const bool zeros = chance(0.2);
        for (int i = 0; i < count; ++i)
            out += zeros && chance(0.7) ? '0' : char('0' + pick(0, 9));
        return out;
    }

    // Exponents where float overflows or goes subnormal, where extended
    // precision gives out, and where exponent reading stops.
    std::string nearRangeLimit()
    {
        static constexpr int kLimits[] = {38, 39, 45, 46, 4931, 4932, 4950, 4951, 499, 500, 5000};
        const int limit = kLimits[pick(0, int(std::size(kLimits)) - 1)];
        return std::string(pick(0, 2), '0') + std::to_string(limit + pick(-2, 2));
    }

    void damage(std::string& text)
    {
        const char c = kAlphabet[std::size_t(pick(0, int(kAlphabet.size()) - 1))];
        const std::size_t at = std::size_t(pick(0, int(text.size())));
        switch (pick(0, 2)) {
        case 0:
            text.insert(at, 1, c);
            break;
        case 1:
            if (at < text.size())
                text[at] = c;
            break;
        default:
            if (at < text.size())
                text.erase(at, 1);
            break;
        }
    }

    std::mt19937 random_;
};

TEST(ConversionDifferential, AgreesOnRandomNumberLikeTexts)
{
    constexpr unsigned kSeed = 20261211;
    constexpr int kTexts = 200000;
    NumberLikeTexts texts(kSeed);
    Tally tally;
    for (int i = 0; i < kTexts; ++i) {
        const char separator = i % 2 ? '.' : ',';
        tally.compare(texts.next(separator), separator);
    }
    EXPECT_TRUE(tally.disagreements.empty()) << listed(tally.disagreements);
    // Both outcomes must be well represented, or the comparison proves little.
    EXPECT_GT(tally.accepted, kTexts / 5);
    EXPECT_GT(tally.rejected, kTexts / 5);
}

// Compares `count` hard texts, both separators in turn, and says how many
// had a value reference to be compared with.
Tally compareHardTexts(unsigned seed, long count)
{
    HardTexts texts(seed);
    Tally tally;
    for (long i = 0; i < count; ++i) {
        const char separator = i % 2 ? '.' : ',';
        tally.compare(texts.next(separator), separator);
    }
    std::cout << count << " hard texts: " << tally.accepted << " accepted, " << tally.rejected << " rejected, "
              << tally.referenced << " compared with a value reference (";
    for (const ReferenceValue& reference : referenceValues(ReferenceNumber{}))
        std::cout << reference.name << " ";
    std::cout << "in this build)\n";
    return tally;
}

TEST(ConversionDifferential, AgreesOnHardTexts)
{
    constexpr long kTexts = 10000;
    const Tally tally = compareHardTexts(20261213, kTexts);
    EXPECT_TRUE(tally.disagreements.empty()) << listed(tally.disagreements);
    EXPECT_GT(tally.accepted, kTexts / 2);
}

// The long division's subtraction is easiest to get wrong where its borrow
// runs through a limb equal to the one taken; only texts built for it get
// there (HardTexts.h). A borrow lost there leaves the remainder 2^128 or
// 2^192 too large, which for these divisors moves the quotient past a
// float's last bit.
TEST(ConversionDifferential, AgreesOnTextsThatBorrowAcrossEqualLimbs)
{
    if (referenceValues(ReferenceNumber{}).empty())
        GTEST_SKIP() << "no value reference in this build (GNU MPFR, or strtold on x86)";
    struct Borrowing {
        int fractionDigits;
        int bit;
        int onesLimbs;
        char separator;
    };
    // The divisor's lowest limb is not zero below bit 64, so the borrow
    // starts there and runs through limb 1; at bit 65 that limb is zero, it
    // starts in limb 1 and runs through limb 2.
    constexpr Borrowing kBuilt[] = {
        {29, 63, 2, ','}, {32, 56, 2, '.'}, {36, 50, 2, ','}, {57, 65, 3, '.'}, {60, 65, 3, ','},
    };
    Tally tally;
    for (const Borrowing& b : kBuilt)
        tally.compare(textBorrowingAcrossEqualLimbs(b.fractionDigits, b.bit, b.onesLimbs, b.separator), b.separator);
    // The text such a slip was first seen with, of the same kind: 2 with
    // 2^192 - 1 in its last 59 decimals. It came out at -2,064733.
    tally.compare("-2,06277101735386680763835789423207666416102355444464034512895", ',');
    EXPECT_TRUE(tally.disagreements.empty()) << listed(tally.disagreements);
    EXPECT_EQ(tally.accepted, long(std::size(kBuilt)) + 1);
}

// Millions of hard texts take minutes: run by hand, with the count in
// ROOTS_HARD_TEXTS (default two million) and the seed in ROOTS_HARD_SEED.
TEST(ConversionDifferential, DISABLED_AgreesOnMillionsOfHardTexts)
{
    const char* count = std::getenv("ROOTS_HARD_TEXTS");
    const char* seed = std::getenv("ROOTS_HARD_SEED");
    const Tally tally = compareHardTexts(seed ? unsigned(std::stoul(seed)) : 1u,
                                         count ? std::stol(count) : 2'000'000);
    EXPECT_TRUE(tally.disagreements.empty()) << listed(tally.disagreements);
}

} // namespace
