// Number text ignores the locale and rejects anything that is not wholly a number.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/number_text.h"
#include "support/decimal_comma_locale.h"

namespace sandtown {
namespace {

// Pins the text conversions for whole numbers and floats with tables of input and expected output.
// Reading yields a value or nullopt, so text that fails stays distinct from a real 0. The float
// checks run while a decimal-comma locale is active, which makes any use of the C locale show up
// as a failure.
TEST(NumberText, WholeNumbersParseOnlyWhenTheWholeTextIsANumberThatFits) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"0", 0},         {"47", 47},          {"-12", -12},         {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},      {"2147483648", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"+1", std::nullopt}, {" 1", std::nullopt},
        {"1 ", std::nullopt}, {"12a", std::nullopt}, {"1,000", std::nullopt}, {"3.0", std::nullopt},
    };
    for (const auto& test : cases) EXPECT_EQ(ParseInt(test.text), test.value) << '"' << test.text << '"';
    // The literal is a long long because 2147483648 does not fit an int before the minus is
    // applied.
    EXPECT_EQ(FormatInt(-2147483648LL), "-2147483648");
}

TEST(NumberText, FloatsKeepSevenSignificantDigitsAndADotWhateverTheLocale) {
    testing::DecimalCommaLocale comma;
    // An assertion that ends the test: without the locale, the checks below would pass and prove
    // nothing.
    ASSERT_TRUE(comma.Active()) << "localedef could not make a decimal-comma locale";

    EXPECT_EQ(FormatFloat(0.0f), "0");
    EXPECT_EQ(FormatFloat(25.0f), "25");
    EXPECT_EQ(FormatFloat(33.4f), "33.4");
    // Seven significant digits, not seven decimals: two before the dot leave five after it.
    EXPECT_EQ(FormatFloat(100.0f / 3.0f), "33.33333");
    EXPECT_EQ(ParseFloat("33.4"), 33.4f);
    EXPECT_EQ(ParseFloat("33,4"), std::nullopt);
    EXPECT_EQ(ParseFloat(""), std::nullopt);
    EXPECT_EQ(*ParseFloat(FormatFloat(12.5f)), 12.5f);
}

}  // namespace
}  // namespace sandtown
