#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/BigInteger.h"

namespace plat {

// Number text as .NET writes it under the invariant culture ('.' decimal point, ',' group separator,
// "-" sign, "Infinity", "-Infinity", "NaN"). Supported format strings:
//   standard: "G"/"g" (float: 7 significant digits by default, double: 15), "F<n>", "N<n>", "D<n>"
//   (integers),
//             "X<n>" (integers), "E<n>"; the precision digits are optional.
//   custom:   '0' and '#' digit places, one '.', ',' grouping inside the integer part, other characters
//             copied, '\' escapes and quoted literals; ';' sections are not supported (the first is used).
// Rounding of digits is half away from zero, on the value's digits at the type's precision (7 significant
// digits for float, 15 for double), the way .NET rounds in "F", "N" and custom formats. A result that rounds
// to zero is written without a minus sign.
class DotNetFormat {
public:
    static std::string Format(float value, std::string_view format = {});
    static std::string Format(double value, std::string_view format = {});
    static std::string Format(std::int64_t value, std::string_view format = {});
    static std::string Format(std::uint64_t value, std::string_view format = {});
    static std::string Format(const BigInteger& value, std::string_view format = {});

    // float.ToString(): general format, at most 7 significant digits, "E+XX" exponent from 1e7 up and below
    // 1e-4 (1.5 -> "1.5", 1e10 -> "1E+10", 0.1f -> "0.1").
    static std::string General(float value) { return Format(value); }

    // Math.Round(x): half to even. .NET's custom and "F"/"N" formats round half away from zero instead.
    static double RoundHalfToEven(double value);
    static double RoundHalfToEven(double value, int decimals);
    static float RoundHalfToEven(float value);
    static double RoundHalfAwayFromZero(double value, int decimals = 0);
};

// One argument of a composite format. Holds a copy, so temporaries are fine.
class NetArg {
public:
    enum class Kind { Int, UInt, Float, Double, Bool, Text, Big };

    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> &&
                                            !std::is_same_v<T, bool> && !std::is_same_v<T, char>,
                                        int> = 0>
    NetArg(T v) : m_kind(Kind::Int), m_int(v) {}
    template <
        class T,
        std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>, int> = 0>
    NetArg(T v) : m_kind(Kind::UInt), m_uint(v) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    NetArg(T v) : m_kind(Kind::Int), m_int(static_cast<std::int64_t>(v)) {}
    NetArg(bool v) : m_kind(Kind::Bool), m_int(v ? 1 : 0) {}
    NetArg(char c) : m_kind(Kind::Text), m_text(1, c) {}
    NetArg(float v) : m_kind(Kind::Float), m_float(v) {}
    NetArg(double v) : m_kind(Kind::Double), m_double(v) {}
    NetArg(const char* v) : m_kind(Kind::Text), m_text(v ? v : "") {}
    NetArg(std::string_view v) : m_kind(Kind::Text), m_text(v) {}
    NetArg(const std::string& v) : m_kind(Kind::Text), m_text(v) {}
    NetArg(const BigInteger& v) : m_kind(Kind::Big), m_big(v) {}
    // Anything with a ToString() member (game value types) is written through it.
    template <class T,
              std::enable_if_t<std::is_same_v<decltype(std::declval<const T&>().ToString()), std::string> &&
                                   !std::is_same_v<T, BigInteger>,
                               int> = 0>
    NetArg(const T& v) : m_kind(Kind::Text), m_text(v.ToString()) {}

    // The argument's text for a format item's format string (empty: the default ToString()).
    std::string Text(std::string_view format) const;

private:
    Kind m_kind;
    std::int64_t m_int = 0;
    std::uint64_t m_uint = 0;
    float m_float = 0;
    double m_double = 0;
    std::string m_text;
    BigInteger m_big;
};

// string.Format with the invariant culture: "{index[,alignment][:format]}", "{{" and "}}" for braces.
// A malformed format or an index without an argument is logged as an error and the item is kept as written.
std::string NetFormatArgs(std::string_view format, const std::vector<NetArg>& args);

template <class... A>
std::string NetFormat(std::string_view format, const A&... args) {
    return NetFormatArgs(format, std::vector<NetArg>{NetArg(args)...});
}

}  // namespace plat
