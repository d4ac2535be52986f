/*
 * Implements a calendar clock and a duration, both counted in ticks of 100 nanoseconds; a DateTime
 * counts from 0001-01-01 and also carries a kind (UTC, local or unspecified). Calendar fields
 * aren't stored but worked out from the tick count by the day-number helpers, and constructors go
 * the opposite way. Formatting walks a pattern run by run, while parsing moves a small cursor
 * through the text and checks ranges before building a value. The current time comes from the
 * system clock or from a replacement function shared by all callers under a mutex.
 */
#include "platform/core/DateTime.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "platform/core/FrameworkException.h"
#include "platform/core/Log.h"

namespace plat {

namespace {

constexpr std::int64_t kDaysTo1970 = 719'162;  // 0001-01-01 .. 1970-01-01
// The index is the DayOfWeek value, with Sunday as 0; both formatting and the weekday check in
// ParseRfcBody rely on this order.
const char* const kDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayNamesLong[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};
// The index is the month minus one, so parsers add 1 to what Name finds and Format subtracts 1.
const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthNamesLong[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts January and February in the year before and the
    // leap day at the very end, where it can't shift other months.
    y -= m <= 2;
    // Subtracting 399 first makes the division round down for negative years. An era is 400 years,
    // or 146097 days.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Gives the days before the month, counted from March: March 0, April (153 + 2) / 5 = 31, May
    // (306 + 2) / 5 = 61.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the shifted year is 1969, so era is 4, yoe 369, doy 306 and doe 135080; 4 *
    // 146097 + 135080 - 719468 is 0, as it must be.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil. Day 0 becomes 719468, which splits into era 4 and doe 135080, then
// yoe 369, doy 306 and mp 10; that is day 1, month 1, and 1969 + 1 = 1970.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365; otherwise the last days of a
    // long run of years would spill into the next year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

// Rounds toward negative infinity, where plain division rounds toward zero. One tick before 1970
// must fall in second -1, not in second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Guards g_clock, which one thread may replace while another reads the time.
std::mutex g_clockMutex;
std::function<std::int64_t()> g_clock;

std::int64_t SystemUtcTicks() {
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    return DateTime::UnixEpochTicks + ns / 100;
}

std::int64_t CurrentUtcTicks() {
    // The lock is held while g_clock runs, so a replacement clock must not itself call UtcNow, Now
    // or SetClockForTests: the mutex isn't recursive.
    std::lock_guard<std::mutex> lock(g_clockMutex);
    return g_clock ? g_clock() : SystemUtcTicks();
}

// The local zone's offset from UTC, in ticks, at a UTC instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
    std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm local{};
    // When the zone lookup fails the offset is 0, so local time equals UTC.
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// The offset depends on the UTC instant being sought, so it is found in two steps. Say the zone
// moves from +1 to +2 at 01:00 UTC and the local time is 01:30. Read as UTC, that gives +2 and a
// guess of 23:30 the day before; the offset there is +1, so the answer is 00:30 UTC.
std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    std::int64_t offset = LocalOffsetAtUtc(localTicks);
    std::int64_t second = LocalOffsetAtUtc(localTicks - offset);
    return localTicks - second;
}

// Rounds to whole milliseconds, halves away from zero: 1.5 ms becomes 2 ms and -1.5 ms becomes -2
// ms. Finer parts of the argument are lost, so exact tick arithmetic has to go through AddTicks.
std::int64_t RoundedMilliseconds(double value, std::int64_t ticksPerUnit) {
    double ms = value * static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond;
    ms = ms >= 0 ? ms + 0.5 : ms - 0.5;
    // Tested before the cast, because converting a double outside the 64-bit range is undefined.
    // Below 9.2e14 ms the product with the ticks per millisecond still fits.
    if (ms >= 9.2e14 || ms <= -9.2e14) return ms > 0 ? DateTime::MaxTicks : -DateTime::MaxTicks;
    return static_cast<std::int64_t>(ms) * TimeSpan::TicksPerMillisecond;
}

// Drops the sign, which the caller must write itself, and never shortens: -5 at width 2 gives
// "05", and 123 at width 2 gives "123".
std::string Pad(std::int64_t v, int width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
    return s;
}

// Length of the run of `c` starting at i.
std::size_t RunLength(std::string_view f, std::size_t i) {
    std::size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i]) ++n;
    return n;
}

// Appends a literal ('\x' or 'quoted'); answers false when `f[i]` starts none.
bool Literal(std::string_view f, std::size_t& i, std::string& out) {
    // On success i has already moved past the literal, so callers go straight on with their loop.
    // A lone backslash at the end adds nothing.
    char c = f[i];
    if (c == '\\') {
        if (i + 1 < f.size()) out.push_back(f[++i]);
        ++i;
        return true;
    }
    if (c == '\'' || c == '"') {
        std::size_t close = f.find(c, i + 1);
        // An unclosed quote takes the rest of the pattern. i then ends one past the size, so
        // callers must test it with < and not with !=.
        if (close == std::string_view::npos) close = f.size();
        out.append(f.substr(i + 1, close - i - 1));
        i = close + 1;
        return true;
    }
    return false;
}

// A small cursor for the exact parsers.
struct Cursor {
    // Parsing steps are chained with && and consume text as they match. Char, Name and Word leave
    // i in place on failure, but Number keeps the digits it has read, so a caller that wants to
    // try another form must reset i.
    std::string_view s;
    std::size_t i = 0;

    bool Char(char c) {
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    bool Spaces() {
        std::size_t start = i;
        while (i < s.size() && s[i] == ' ') ++i;
        return i > start;
    }
    bool Number(int minDigits, int maxDigits, int& out) {
        int n = 0, v = 0;
        // Stops at maxDigits without looking further; a surplus digit is left for the next step,
        // which then fails on it.
        while (i < s.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(s[i]))) {
            v = v * 10 + (s[i] - '0');
            ++i;
            ++n;
        }
        out = v;
        return n >= minDigits;
    }
    bool Name(const char* const* names, int count, int& out) {
        for (int k = 0; k < count; ++k) {
            std::string_view name(names[k]);
            if (s.size() - i < name.size()) continue;
            bool same = true;
            for (std::size_t j = 0; j < name.size(); ++j) {
                if (std::tolower(static_cast<unsigned char>(s[i + j])) !=
                    std::tolower(static_cast<unsigned char>(name[j]))) {
                    same = false;
                    break;
                }
            }
            if (same) {
                i += name.size();
                out = k;
                return true;
            }
        }
        return false;
    }
    bool Word(std::string_view w) {
        if (s.size() - i < w.size()) return false;
        for (std::size_t j = 0; j < w.size(); ++j) {
            if (std::toupper(static_cast<unsigned char>(s[i + j])) !=
                std::toupper(static_cast<unsigned char>(w[j])))
                return false;
        }
        i += w.size();
        return true;
    }
    bool End() const { return i == s.size(); }
};

bool ValidDate(int y, int m, int d) {
    // The month is checked before DaysInMonth is asked, and the day is measured against that
    // month, so February 29 passes only in leap years.
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DateTime::DaysInMonth(y, m);
}

bool ValidTime(int h, int mi, int s) {
    return h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// "ddd, dd MMM yyyy HH:mm:ss" up to the zone; fills the wall-clock ticks.
bool ParseRfcBody(Cursor& c, std::int64_t& ticks) {
    int dow, day, month, year, h, mi, s;
    if (!c.Name(kDayNames, 7, dow) || !c.Char(',') || !c.Spaces()) return false;
    if (!c.Number(1, 2, day) || !c.Spaces() || !c.Name(kMonthNames, 12, month) || !c.Spaces()) return false;
    if (!c.Number(4, 4, year) || !c.Spaces()) return false;
    if (!c.Number(1, 2, h) || !c.Char(':') || !c.Number(2, 2, mi) || !c.Char(':') || !c.Number(2, 2, s))
        return false;
    // Checked first because the constructor throws on bad fields, while a parser has to answer
    // false. The month found by Name starts at 0, hence the + 1.
    if (!ValidDate(year, month + 1, day) || !ValidTime(h, mi, s)) return false;
    DateTime date(year, month + 1, day, h, mi, s);
    // The weekday must agree with the date: 1 January 1970 is accepted with "Thu" and refused with
    // any other name.
    if (static_cast<int>(date.DayOfWeek()) != dow) return false;
    ticks = date.Ticks();
    return true;
}

// "+hh:mm", "+hhmm" or "+hh"; ticks east of UTC.
bool ParseOffset(Cursor& c, std::int64_t& offset) {
    int sign;
    if (c.Char('+'))
        sign = 1;
    else if (c.Char('-'))
        sign = -1;
    else
        return false;
    int h = 0, m = 0;
    // Takes up to two digits greedily, so "+530" reads 53 as the hours, finds a single digit where
    // the minutes need two, and is refused.
    if (!c.Number(1, 2, h)) return false;
    std::size_t before = c.i;
    if (c.Char(':')) {
        if (!c.Number(2, 2, m)) return false;
    } else if (!c.End()) {
        if (!c.Number(2, 2, m)) {
            c.i = before;
            return false;
        }
    }
    if (h > 14 || m > 59) return false;
    // The sign covers hours and minutes together: "-0530" is minus five and a half hours, not -5
    // hours plus 30 minutes.
    offset = sign * (h * TimeSpan::TicksPerHour + m * TimeSpan::TicksPerMinute);
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
    return TimeSpan(RoundedMilliseconds(s, TicksPerSecond));
}

std::string TimeSpan::ToString() const {
    std::string out = m_ticks < 0 ? "-" : "";
    std::int64_t t = m_ticks < 0 ? -m_ticks : m_ticks;
    std::int64_t days = t / TicksPerDay;
    // Days appear only when there are any, and the fraction only when it isn't zero: a day, an
    // hour, a minute and 1.5 seconds give "1.01:01:01.5000000".
    if (days) out += std::to_string(days) + ".";
    out += Pad(t / TicksPerHour % 24, 2) + ":" + Pad(t / TicksPerMinute % 60, 2) + ":" +
           Pad(t / TicksPerSecond % 60, 2);
    if (std::int64_t frac = t % TicksPerSecond) out.append(".").append(Pad(frac, 7));
    return out;
}

// Works on the magnitude and writes no sign, so callers that may hold a negative span add it
// themselves. Separators must be escaped or quoted: "hh\:mm" works, while a bare ':' is an unknown
// specifier, which logs an error and returns an empty string.
std::string TimeSpan::Format(std::string_view f) const {
    std::int64_t t = m_ticks < 0 ? -m_ticks : m_ticks;
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        if (Literal(f, i, out)) continue;
        char c = f[i];
        std::size_t n = RunLength(f, i);
        if (c == 'd' && n <= 8) {
            out += Pad(t / TicksPerDay, static_cast<int>(n));
        } else if (c == 'h' && n <= 2) {
            out += Pad(t / TicksPerHour % 24, static_cast<int>(n));
        } else if (c == 'm' && n <= 2) {
            out += Pad(t / TicksPerMinute % 60, static_cast<int>(n));
        } else if (c == 's' && n <= 2) {
            out += Pad(t / TicksPerSecond % 60, static_cast<int>(n));
        } else if ((c == 'f' || c == 'F') && n <= 7) {
            // Digits are cut, not rounded: a fraction of .1299999 under "ff" gives "12". 'F' also
            // drops trailing zeros and may leave nothing.
            std::string frac = Pad(t % TicksPerSecond, 7).substr(0, n);
            if (c == 'F') {
                while (!frac.empty() && frac.back() == '0') frac.pop_back();
            }
            out += frac;
        } else {
            Log::Error("Input string was not in a correct format: TimeSpan format '{}'.", f);
            return {};
        }
        i += n;
    }
    return out;
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : m_kind(kind) {
    if (!ValidDate(year, month, day) || !ValidTime(hour, minute, second)) {
        throw FrameworkException("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    // DaysFromCivil counts from 1970 and ticks count from year 1, so the day number is shifted;
    // 1970-01-01 gives 0 + 719162.
    std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kDaysTo1970;
    m_ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
              minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::UtcNow() {
    return DateTime(CurrentUtcTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Today() {
    return Now().Date();
}

// Passing an empty function brings back the system clock.
void DateTime::SetClockForTests(std::function<std::int64_t()> utcTicks) {
    std::lock_guard<std::mutex> lock(g_clockMutex);
    g_clock = std::move(utcTicks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The limits are compared in seconds, before the multiplication by ticks could overflow;
    // values beyond them are clamped to the ends of the range.
    const std::int64_t limit = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds > limit) return DateTime(MaxTicks, DateTimeKind::Utc);
    if (seconds < -UnixEpochTicks / TimeSpan::TicksPerSecond) return DateTime(0, DateTimeKind::Utc);
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    return (ToUniversalTime().m_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Zero days for a bad month means that no day number can be valid in it.
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(m_ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(m_ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(m_ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int y = Year();
    std::int64_t jan1 = DaysFromCivil(y, 1, 1) + kDaysTo1970;
    return static_cast<int>(m_ticks / TimeSpan::TicksPerDay - jan1 + 1);
}

// The result indexes the day name tables. For 1970-01-01 it is (719162 + 1) % 7 = 4, Thursday.
DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<plat::DayOfWeek>((m_ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % TimeSpan::TicksPerDay, m_kind);
}

DateTime DateTime::ToUniversalTime() const {
    // Any kind other than Utc is converted as local time, Unspecified included. ToLocalTime takes
    // Unspecified as UTC instead, so for such values the two calls don't undo each other.
    if (m_kind == DateTimeKind::Utc) return *this;
    return DateTime(LocalToUtcTicks(m_ticks), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) return *this;
    return DateTime(m_ticks + LocalOffsetAtUtc(m_ticks), DateTimeKind::Local);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t r;
    // Replaces only a sum that overflows 64 bits, by the end of the range that lies in the
    // direction of the step.
    if (__builtin_add_overflow(m_ticks, ticks, &r)) r = ticks > 0 ? MaxTicks : 0;
    return DateTime(r, m_kind);
}

DateTime DateTime::AddDays(double days) const {
    return AddTicks(RoundedMilliseconds(days, TimeSpan::TicksPerDay));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(RoundedMilliseconds(hours, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(RoundedMilliseconds(minutes, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RoundedMilliseconds(seconds, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(RoundedMilliseconds(ms, TimeSpan::TicksPerMillisecond));
}

std::string DateTime::Format(std::string_view f) const {
    int y, mo, d;
    CivilFromDays(m_ticks / TimeSpan::TicksPerDay - kDaysTo1970, y, mo, d);
    std::string out;
    std::size_t i = 0;
    while (i < f.size()) {
        if (Literal(f, i, out)) continue;
        char c = f[i];
        std::size_t n = RunLength(f, i);
        // Numeric fields other than the year are padded to two digits at most, however long the
        // run of letters.
        int width = static_cast<int>(n > 2 ? 2 : n);
        switch (c) {
            case 'y':
                // Only "yy" shortens the year: 2024 gives "24", while "y" and "yyyy" give "2024".
                out += n == 2 ? Pad(y % 100, 2) : Pad(y, static_cast<int>(n));
                break;
            case 'M':
                if (n >= 4)
                    out += kMonthNamesLong[mo - 1];
                else if (n == 3)
                    out += kMonthNames[mo - 1];
                else
                    out += Pad(mo, width);
                break;
            case 'd':
                if (n >= 4)
                    out += kDayNamesLong[static_cast<int>(DayOfWeek())];
                else if (n == 3)
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                else
                    out += Pad(d, width);
                break;
            case 'H':
                out += Pad(Hour(), width);
                break;
            case 'h':
                // On the 12-hour clock hours 0 and 12 both show as 12, and 13 shows as 1.
                out += Pad(Hour() % 12 == 0 ? 12 : Hour() % 12, width);
                break;
            case 'm':
                out += Pad(Minute(), width);
                break;
            case 's':
                out += Pad(Second(), width);
                break;
            case 'f':
            case 'F': {
                std::string frac = Pad(m_ticks % TimeSpan::TicksPerSecond, 7).substr(0, n > 7 ? 7 : n);
                if (c == 'F') {
                    while (!frac.empty() && frac.back() == '0') frac.pop_back();
                }
                out += frac;
                break;
            }
            case 't':
                out += n == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
                break;
            default:
                // Unlike TimeSpan::Format, unknown characters are copied as they are, so '/', ':'
                // and ',' need no quoting here.
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToString() const {
    return Format("MM/dd/yyyy HH:mm:ss");
}

std::string DateTime::ToRfc1123() const {
    // Converted first so that the time matches the zone it names. GMT is quoted because a bare M
    // would print the month.
    return ToUniversalTime().Format("ddd, dd MMM yyyy HH:mm:ss 'GMT'");
}

bool DateTime::TryParseRfc1123(std::string_view text, DateTime& out) {
    Cursor c{text};
    std::int64_t ticks;
    if (!ParseRfcBody(c, ticks) || !c.Spaces() || !c.Word("GMT") || !c.End()) return false;
    out = DateTime(ticks, DateTimeKind::Utc);
    return true;
}

bool DateTime::TryParseRfc1123WithOffset(std::string_view text, DateTime& out) {
    Cursor c{text};
    std::int64_t ticks, offset;
    if (!ParseRfcBody(c, ticks) || !c.Spaces() || !ParseOffset(c, offset) || !c.End()) return false;
    // The offset counts east of UTC, so it is subtracted: 12:00 +0200 is 10:00 UTC. Near either
    // end of the range this can leave it, hence the test that follows.
    std::int64_t utc = ticks - offset;
    if (utc < 0 || utc > MaxTicks) return false;
    out = DateTime(utc, DateTimeKind::Utc);
    return true;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    DateTime rfc;
    // The RFC forms name a zone, so their result is turned into local time, like the zoned forms
    // below.
    if (TryParseRfc1123(text, rfc) || TryParseRfc1123WithOffset(text, rfc)) {
        out = rfc.ToLocalTime();
        return true;
    }
    Cursor c{text};
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::int64_t fraction = 0;
    if (c.Number(4, 4, y)) {
        // The separator found first must also be the second one: "2024-01-02" and "2024/01/02"
        // pass, "2024-01/02" doesn't.
        char sep = c.i < text.size() ? text[c.i] : 0;
        if ((sep != '-' && sep != '/') || !c.Char(sep) || !c.Number(1, 2, mo) || !c.Char(sep) ||
            !c.Number(1, 2, d))
            return false;
    } else {
        // The failed year attempt has consumed digits: in "12/31/2024" it took the "12", which
        // must be read again as the month.
        c.i = 0;
        if (!c.Number(1, 2, mo) || !c.Char('/') || !c.Number(1, 2, d) || !c.Char('/') || !c.Number(4, 4, y))
            return false;
    }
    if (!ValidDate(y, mo, d)) return false;
    bool hasZone = false;
    std::int64_t offset = 0;
    if (!c.End()) {
        if (!c.Char('T') && !c.Spaces()) return false;
        if (!c.Number(1, 2, h) || !c.Char(':') || !c.Number(2, 2, mi)) return false;
        if (c.Char(':')) {
            if (!c.Number(2, 2, s)) return false;
            if (c.Char('.')) {
                int digits = 0;
                while (c.i < text.size() && std::isdigit(static_cast<unsigned char>(text[c.i]))) {
                    // Seven digits make one tick, so further digits are read but ignored. Shorter
                    // fractions are scaled up below: ".5" becomes 5 and then 5000000 ticks, half a
                    // second.
                    if (digits < 7) fraction = fraction * 10 + (text[c.i] - '0');
                    ++digits;
                    ++c.i;
                }
                if (digits == 0) return false;
                for (int k = digits; k < 7; ++k) fraction *= 10;
            }
        }
        if (c.Char('Z')) {
            hasZone = true;
        } else if (!c.End()) {
            hasZone = ParseOffset(c, offset);
            if (!hasZone) return false;
        }
        // Leftover text is refused, and the time is checked here because the constructor below
        // would throw on it.
        if (!c.End() || !ValidTime(h, mi, s)) return false;
    }
    DateTime wall(y, mo, d, h, mi, s);
    std::int64_t ticks = wall.Ticks() + fraction;
    if (hasZone) {
        std::int64_t utc = ticks - offset;
        if (utc < 0 || utc > MaxTicks) return false;
        out = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    } else {
        // Without a zone the fields are kept as written and marked Unspecified; no offset is
        // applied.
        out = DateTime(ticks, DateTimeKind::Unspecified);
    }
    return true;
}

}  // namespace plat
