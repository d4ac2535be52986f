/*
 * Turns numbers into text from .NET-style format strings and fills composite strings such as
 * "{0,8:F2}". Each finite number first becomes a Digits value, and decimal rounding and layout
 * then work on its characters instead of binary arithmetic. FormatDigits picks the layout: general
 * for an empty format, a standard letter with optional precision, or a custom pattern.
 * NetFormatArgs parses the items and lets NetArg::Text pass each argument to the overload for its
 * kind. Unsupported specifiers and malformed items are logged and still produce output. The
 * RoundHalf functions stand apart and round the binary value itself.
 */
#include "platform/core/DotNetFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"

namespace plat {

namespace {

// A decimal value as digits: value = 0.d1d2d3... x 10^point (point = digits before the decimal point).
// No leading zeros; empty digits mean zero.
struct Digits {
    bool negative = false;
    std::string digits;
    // Goes negative when zeros follow the decimal point: 0.05 is digits "5" with point -1.
    int point = 0;
};

void TrimTrailingZeros(Digits& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Zero must have point 0, because IntegerPart would otherwise write one '0' for each position
    // before the point.
    if (d.digits.empty()) d.point = 0;
}

// Keeps the first `count` digits, rounding half away from zero on the next digit. count may be <= 0.
void RoundTo(Digits& d, int count) {
    // With a negative count the value is below a tenth of the last kept place, so it can only
    // round to zero. A count of 0 goes on, since the first digit may still round up to one unit:
    // 0.6 to no decimals becomes 1.
    if (count < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    if (static_cast<std::size_t>(count) >= d.digits.size()) return;
    // Read before the resize, which removes this digit.
    bool up = d.digits[count] >= '5';
    d.digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        // The carry ran through all the kept digits, so a new leading 1 moves the point. Rounding
        // 9.99 to two digits turns "99" into "00", then "100" with point 2, and trimming leaves
        // "1", which is 10.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.point += 1;
        } else {
            d.digits[i] += 1;
        }
    }
    TrimTrailingZeros(d);
}

// The exact decimal expansion of a finite double, rounded to `precision` significant digits.
// glibc prints the exact binary value for any precision: 112 significant digits cover every float and 767
// every double, so ties round as they do on the exact value.
Digits FromDouble(double value, int precision, int exactDigits) {
    // The result already holds at most `precision` digits, so later layouts round a second time.
    // The double 2.675 lies slightly below that value, but fifteen digits bring it back to 2.675
    // and F2 then gives 2.68.
    Digits d;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    char buffer[800];
    // The absolute value keeps a minus sign out of the text. The longest output, with 767 decimals
    // and a three-digit exponent, fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*e", exactDigits, std::fabs(value));
    char* e = std::strchr(buffer, 'e');
    int exponent = std::atoi(e + 1);
    for (char* p = buffer; p < e; ++p) {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
    }
    // The %e form has one digit before its point, while Digits has none, hence the extra 1:
    // 1.25e+02 becomes digits "125" with point 3.
    d.point = exponent + 1;
    TrimTrailingZeros(d);
    if (!d.digits.empty()) {
        std::size_t lead = d.digits.find_first_not_of('0');
        d.digits.erase(0, lead);
    }
    RoundTo(d, precision);
    return d;
}

// Works on decimal text so that a BigInteger of any length takes the same path as the built-in
// integers. "-1200" becomes digits "12" with point 4, and IntegerPart restores the zeros.
Digits FromIntegerText(const std::string& text) {
    Digits d;
    std::size_t start = 0;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        start = 1;
    }
    std::size_t first = text.find_first_not_of('0', start);
    if (first == std::string::npos) {
        d.negative = false;
        return d;
    }
    d.digits = text.substr(first);
    d.point = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d);
    return d;
}

// Positions outside the stored digits read as '0'. This supplies both the trimmed trailing zeros
// and the zeros between the point and the first digit: two decimals of 0.05 read positions -1 and
// 0 and give "05".
char DigitAt(const Digits& d, int i) {
    return (i >= 0 && static_cast<std::size_t>(i) < d.digits.size()) ? d.digits[i] : '0';
}

// Empty for zero and for values below 1. Callers that want a leading 0 add it themselves.
std::string IntegerPart(const Digits& d) {
    std::string s;
    for (int i = 0; i < d.point; ++i) s.push_back(DigitAt(d, i));
    return s;
}

std::string FractionPart(const Digits& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s.push_back(DigitAt(d, d.point + i));
    return s;
}

// A comma goes in wherever the number of digits still to write is a multiple of three: 1234567
// becomes 1,234,567.
std::string Group(const std::string& integer) {
    std::string out;
    int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(integer[i]);
    }
    return out;
}

std::string Sign(const Digits& d) {
    return (d.negative && !d.digits.empty()) ? "-" : "";
}

// The minimum digit count pads with zeros but never cuts: 5 with a minimum of three gives "E+005".
std::string Exponent(int e, char letter, int minDigits, bool plusSign) {
    std::string s(1, letter);
    if (e < 0)
        s.push_back('-');
    else if (plusSign)
        s.push_back('+');
    std::string num = std::to_string(std::abs(e));
    while (static_cast<int>(num.size()) < minDigits) num.insert(num.begin(), '0');
    return s + num;
}

// With precision 15, 1e14 has point 15 and is written out, while 1e15 has point 16 and becomes
// "1E+15". At the small end, 0.0001 has point -3 and stays decimal, and 0.00001 becomes "1E-05".
std::string FormatGeneral(Digits d, int precision, bool upper) {
    RoundTo(d, precision);
    if (d.digits.empty()) return "0";
    int exponent = d.point - 1;
    std::string out = Sign(d);
    // .NET switches to scientific notation past the precision and below 1e-4.
    if (d.point >= -3 && d.point <= precision) {
        if (d.point <= 0) {
            out.append("0.").append(static_cast<std::size_t>(-d.point), '0').append(d.digits);
        } else {
            out += IntegerPart(d);
            // Zero or negative for whole numbers, whose trailing zeros are not stored: 1200 has
            // two digits and point 4.
            int decimals = static_cast<int>(d.digits.size()) - d.point;
            if (decimals > 0) out.append(".").append(FractionPart(d, decimals));
        }
        return out;
    }
    out.push_back(d.digits[0]);
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    return out + Exponent(exponent, upper ? 'E' : 'e', 2, true);
}

std::string FormatFixed(Digits d, int decimals, bool group) {
    // The digits to keep are those before the point plus the decimals. For 0.006 with two decimals
    // that is -2 + 2 = 0, and the round-up gives 0.01.
    RoundTo(d, d.point + decimals);
    std::string integer = IntegerPart(d);
    if (integer.empty()) integer.push_back('0');
    std::string out = Sign(d);
    out.append(group ? Group(integer) : integer);
    if (decimals > 0) out.append(".").append(FractionPart(d, decimals));
    return out;
}

std::string FormatScientific(Digits d, int decimals, bool upper) {
    // One digit stands before the point, so one more than the decimals is kept: 1234.5 with E2
    // gives "1.23E+003".
    RoundTo(d, decimals + 1);
    if (d.digits.empty()) {
        std::string zero = "0";
        if (decimals > 0) zero.append(".").append(static_cast<std::size_t>(decimals), '0');
        return zero.append(Exponent(0, upper ? 'E' : 'e', 3, true));
    }
    std::string out = Sign(d);
    out.push_back(d.digits[0]);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 1; i <= decimals; ++i) out.push_back(DigitAt(d, i));
    }
    return out + Exponent(d.point - 1, upper ? 'E' : 'e', 3, true);
}

// Custom numeric format ("0.##", "#,##0", "00", "0%").
std::string FormatCustom(Digits d, std::string_view format) {
    // Only the first section is used, whatever the sign of the value.
    std::size_t section = format.find(';');
    if (section != std::string_view::npos) format = format.substr(0, section);

    std::string prefix, suffix;
    int intPlaces = 0, minInt = 0, decPlaces = 0, minDec = 0;
    bool seenPoint = false, seenPlace = false, group = false, percent = false;
    int pendingCommas = 0, scaleCommas = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        std::string* literal = seenPlace ? &suffix : &prefix;
        if (c == '0' || c == '#') {
            // A comma between two integer places turns on grouping. Commas right before the point
            // or after the last place instead divide by 1000 each: 1234567 with "0," gives 1235.
            if (pendingCommas > 0 && !seenPoint && seenPlace) group = true;
            pendingCommas = 0;
            seenPlace = true;
            if (!seenPoint) {
                ++intPlaces;
                if (c == '0' && minInt == 0) minInt = intPlaces;  // digits from the first '0' on are forced
            } else {
                ++decPlaces;
                if (c == '0') minDec = decPlaces;
            }
            suffix.clear();  // literals between places are written after the number
        } else if (c == '.') {
            if (!seenPoint) {
                seenPoint = true;
                if (pendingCommas > 0) scaleCommas += pendingCommas;
                pendingCommas = 0;
            }
        } else if (c == ',') {
            if (!seenPoint) ++pendingCommas;
        } else if (c == '%') {
            percent = true;
            literal->push_back(c);
        } else if (c == '\\' && i + 1 < format.size()) {
            literal->push_back(format[++i]);
        } else if (c == '\'' || c == '"') {
            std::size_t close = format.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            if (close == std::string_view::npos) close = format.size();
            literal->append(format.substr(i + 1, close - i - 1));
            i = close;
        } else {
            literal->push_back(c);
        }
    }
    if (!seenPoint && pendingCommas > 0) scaleCommas += pendingCommas;
    // minInt counts the forced places from the first '0' to the point.
    if (minInt > 0) minInt = intPlaces - minInt + 1;

    // Scaling only moves the point, so 0.25 with "0%" gives "25%" without arithmetic error. Zero
    // is left out because a point of 2 would make IntegerPart write "00".
    if (!d.digits.empty()) {
        if (percent) d.point += 2;
        d.point -= 3 * scaleCommas;
    }
    // Must follow the scaling, since that changes which digits fall within the decimal places.
    RoundTo(d, d.point + decPlaces);

    // Without a forced place the integer part may stay empty: 0.5 with "#.##" gives ".5".
    std::string integer = IntegerPart(d);
    while (static_cast<int>(integer.size()) < minInt) integer.insert(integer.begin(), '0');
    // Zeros are then dropped down to the last forced decimal: with "0.0##", 1.5 stays "1.5" and 2
    // gives "2.0".
    std::string fraction = FractionPart(d, decPlaces);
    while (static_cast<int>(fraction.size()) > minDec && fraction.back() == '0') fraction.pop_back();

    // A pattern without places yields just its literal text, with neither number nor sign.
    if (!seenPlace) return prefix;
    // The sign goes before the literal prefix, so -5 with "$0" gives "-$5".
    std::string out = Sign(d) + prefix + (group ? Group(integer) : integer);
    if (!fraction.empty()) out.append(".").append(fraction);
    return out + suffix;
}

// Standard format letter and precision ("F1" -> 'F', 1; "G" -> 'G', -1). False for a custom format.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    precision = -1;
    if (format.size() > 1) {
        // A standard format is one letter with at most two digits. Anything longer, such as
        // "F100", is read as a custom pattern.
        if (format.size() > 3) return false;
        int p = 0;
        for (std::size_t i = 1; i < format.size(); ++i) {
            if (format[i] < '0' || format[i] > '9') return false;
            p = p * 10 + (format[i] - '0');
        }
        precision = p;
    }
    letter = format[0];
    return true;
}

std::string FormatDigits(const Digits& d, std::string_view format, int typePrecision, bool isInteger,
                         const std::string& integerText) {
    char letter;
    int precision;
    if (format.empty()) return FormatGeneral(d, typePrecision, true);
    if (!ParseStandard(format, letter, precision)) return FormatCustom(d, format);
    bool upper = std::isupper(static_cast<unsigned char>(letter));
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'G':
            // G0 means the type's default precision, whereas 0 is a real request for F, N and E.
            return FormatGeneral(d, precision > 0 ? precision : typePrecision, upper);
        case 'F':
            return FormatFixed(d, precision >= 0 ? precision : 2, false);
        case 'N':
            return FormatFixed(d, precision >= 0 ? precision : 2, true);
        case 'E':
            return FormatScientific(d, precision >= 0 ? precision : 6, upper);
        case 'D':
            if (isInteger) {
                // The precision is a minimum digit count that excludes the sign: -5 with D3 gives
                // "-005".
                std::string digits = d.digits.empty() ? "0" : IntegerPart(d);
                while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
                return Sign(d) + digits;
            }
            break;
        case 'X':
            // The hex text comes ready from the caller, because Digits holds decimal digits only.
            // An empty one makes X unsupported for that value.
            if (isInteger && !integerText.empty()) {
                std::string hex = integerText;
                for (char& c : hex) c = upper ? static_cast<char>(std::toupper(c)) : c;
                while (static_cast<int>(hex.size()) < precision) hex.insert(hex.begin(), '0');
                return hex;
            }
            break;
        default:
            break;
    }
    // Reached by unknown letters and by D or X on a value that cannot take them. The number is
    // still written, in general form.
    Log::Error("Format specifier '{}' is not supported for this value.", format);
    return FormatGeneral(d, typePrecision, true);
}

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string HexText(std::uint64_t v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%llx", static_cast<unsigned long long>(v));
    return buffer;
}

}  // namespace

std::string DotNetFormat::Format(float value, std::string_view format) {
    // NaN and the infinities have no digits, so they skip the format entirely.
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDigits(FromDouble(value, 7, 112), format, 7, false, {});
}

std::string DotNetFormat::Format(double value, std::string_view format) {
    if (!std::isfinite(value)) return NonFinite(value);
    return FormatDigits(FromDouble(value, 15, 767), format, 15, false, {});
}

std::string DotNetFormat::Format(std::int64_t value, std::string_view format) {
    // Hex of a negative value is its two's complement, as .NET writes it.
    return FormatDigits(FromIntegerText(std::to_string(value)), format, 1 << 20, true,
                        HexText(static_cast<std::uint64_t>(value)));
}

std::string DotNetFormat::Format(std::uint64_t value, std::string_view format) {
    return FormatDigits(FromIntegerText(std::to_string(value)), format, 1 << 20, true, HexText(value));
}

std::string DotNetFormat::Format(const BigInteger& value, std::string_view format) {
    std::int64_t small;
    std::string hex;
    // `small` is read only after the conversion succeeds. For other values hex stays empty, and
    // FormatDigits then handles X as unsupported.
    if (value.TryToInt64(small) && small >= 0) hex = HexText(static_cast<std::uint64_t>(small));
    return FormatDigits(FromIntegerText(value.ToString()), format, 1 << 20, true, hex);
}

double DotNetFormat::RoundHalfToEven(double value) {
    // Ties go to even under the default floating-point rounding mode, which nearbyint follows: 2.5
    // gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

double DotNetFormat::RoundHalfToEven(double value, int decimals) {
    if (!std::isfinite(value) || decimals <= 0) return RoundHalfToEven(value);
    // As Math.Round(value, digits): scale, round to even, scale back (exact for the small digit counts used).
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // Scaling a huge value can overflow to infinity, so such a value is returned unchanged.
    if (!std::isfinite(scaled)) return value;
    return std::nearbyint(scaled) / scale;
}

float DotNetFormat::RoundHalfToEven(float value) {
    return std::nearbyint(value);
}

// Ties move away from zero whatever the rounding mode: 1.25 to one decimal gives 1.3, where
// RoundHalfToEven gives 1.2. Negative decimals round to tens, hundreds and so on.
double DotNetFormat::RoundHalfAwayFromZero(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    if (!std::isfinite(scaled)) return value;
    return std::round(scaled) / scale;
}

// Bool and text arguments ignore the format. Bool shares m_int as its storage.
std::string NetArg::Text(std::string_view format) const {
    switch (m_kind) {
        case Kind::Int:
            return DotNetFormat::Format(m_int, format);
        case Kind::UInt:
            return DotNetFormat::Format(m_uint, format);
        case Kind::Float:
            return DotNetFormat::Format(m_float, format);
        case Kind::Double:
            return DotNetFormat::Format(m_double, format);
        case Kind::Bool:
            return m_int ? "True" : "False";
        case Kind::Big:
            return DotNetFormat::Format(m_big, format);
        case Kind::Text:
            return m_text;
    }
    return {};
}

// Each item has the form {index[,alignment][:format]}. Argument text is appended without being
// scanned again, so braces inside it stay as they are.
std::string NetFormatArgs(std::string_view format, const std::vector<NetArg>& args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') ++i;  // "}}" is one brace; a lone one stays
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        // The item ends at the first '}', so an item's format cannot contain one.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            Log::Error("Input string was not in a correct format: '{}'.", format);
            out.append(format.substr(i));
            break;
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view itemFormat;
        // The format is split off before the comma search, so the comma in "{0:#,##0}" is not
        // taken for an alignment.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int alignment = 0;
        bool ok = true;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            // strtol needs a terminated string, which a string_view does not promise.
            std::string align(item.substr(comma + 1));
            char* end = nullptr;
            alignment = static_cast<int>(std::strtol(align.c_str(), &end, 10));
            ok = end != align.c_str();
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
        std::size_t index = 0;
        ok = ok && !item.empty();
        for (char d : item) {
            if (d < '0' || d > '9')
                ok = false;
            else
                index = index * 10 + static_cast<std::size_t>(d - '0');
        }
        // A bad item is copied to the output as written, and the rest of the string is still
        // processed.
        if (!ok || index >= args.size()) {
            Log::Error("Format item '{}' of '{}' has no argument.", format.substr(i, close - i + 1), format);
            out.append(format.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::string text = args[index].Text(itemFormat);
        // Positive alignment pads on the left and negative on the right: 42 with {0,5} gets three
        // leading spaces. Width counts bytes, and longer text is never cut.
        int width = std::abs(alignment);
        if (static_cast<int>(text.size()) < width) {
            std::string pad(width - text.size(), ' ');
            text = alignment > 0 ? pad + text : text + pad;
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace plat
