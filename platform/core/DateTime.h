#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace plat {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A signed duration in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : m_ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : m_ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                  seconds * TicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan(t); }
    static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan(s * TicksPerSecond); }
    static constexpr TimeSpan FromSeconds(int s) { return FromSeconds(static_cast<std::int64_t>(s)); }
    static TimeSpan FromSeconds(double s);  // rounded to the nearest millisecond, as .NET does
    static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan(m * TicksPerMinute); }
    static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan(h * TicksPerHour); }
    static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan(d * TicksPerDay); }
    static constexpr TimeSpan Zero() { return TimeSpan(0); }

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // Parts truncate toward zero and carry the sign of the duration (-90 s has Minutes -1, Seconds -30).
    constexpr int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(m_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / TicksPerMillisecond; }

    // "[-][d.]hh:mm:ss[.fffffff]", as TimeSpan.ToString().
    std::string ToString() const;
    // Custom TimeSpan format: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF, '\x' and 'quoted'
    // literals ("hh\:mm\:ss" -> "01:01:01"). The sign is never written, as in .NET. An unknown specifier
    // is logged and the result is empty.
    std::string Format(std::string_view format) const;

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(m_ticks + o.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(m_ticks - o.m_ticks); }
    constexpr TimeSpan& operator+=(TimeSpan o) {
        m_ticks += o.m_ticks;
        return *this;
    }
    constexpr TimeSpan& operator-=(TimeSpan o) {
        m_ticks -= o.m_ticks;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t m_ticks = 0;
};

// A calendar date-time: 100 ns ticks since 0001-01-01 00:00 of the proleptic Gregorian calendar, with a kind
// saying whether it is UTC, local or unspecified (as .NET's DateTime). MinValue (tick 0) stands for "never".
// Comparison is by ticks only; the kind is not compared (as in .NET). Arithmetic that would leave
// [MinValue, MaxValue] clamps to the nearest end. Local views use the process's time zone (TZ).
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999LL;      // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000LL;  // 1970-01-01 00:00 UTC

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_kind(kind) {}
    // Out-of-range fields are a programming error (plat::FrameworkException).
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(0); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }

    // The clocks read the injectable UTC source (the system clock unless a test set one).
    static DateTime Now();     // local
    static DateTime UtcNow();  // UTC
    static DateTime Today();   // local midnight of today
    // Source of the current UTC time in ticks; an empty function restores the system clock.
    static void SetClockForTests(std::function<std::int64_t()> utcTicks);

    static DateTime FromUnixSeconds(std::int64_t seconds);  // UTC
    // Unix seconds of this instant, truncated toward zero; unspecified values are taken as local.
    std::int64_t ToUnixSeconds() const;

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    plat::DayOfWeek DayOfWeek() const;
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    // Utc stays, Local and Unspecified are converted from local time (as .NET).
    DateTime ToUniversalTime() const;
    // Local stays, Utc and Unspecified are converted from UTC (as .NET).
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double ms) const;

    TimeSpan operator-(const DateTime& o) const { return TimeSpan(m_ticks - o.m_ticks); }
    DateTime operator+(TimeSpan s) const { return Add(s); }
    DateTime operator-(TimeSpan s) const { return AddTicks(-s.Ticks()); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_ticks == b.m_ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.m_ticks <=> b.m_ticks;
    }

    // Custom format with yyyy, yy, MM, M, MMM, dd, d, ddd, HH, H, hh, h, mm, m, ss, s, fff.., tt, '\x' and
    // 'quoted' literals, invariant culture.
    std::string Format(std::string_view format) const;
    // "MM/dd/yyyy HH:mm:ss", the invariant culture's default.
    std::string ToString() const;
    // "ddd, dd MMM yyyy HH:mm:ss 'GMT'" of the UTC view (the HTTP date form).
    std::string ToRfc1123() const;

    // Exact parse of "ddd, dd MMM yyyy HH:mm:ss GMT" (invariant names; the weekday must match the date).
    // The result is UTC. False on any mismatch; `out` is left untouched.
    static bool TryParseRfc1123(std::string_view text, DateTime& out);
    // Exact parse of "ddd, dd MMM yyyy HH:mm:ss zzz" with an offset "+hh:mm", "+hhmm" or "+hh"; result UTC.
    static bool TryParseRfc1123WithOffset(std::string_view text, DateTime& out);
    // A general parse of the common invariant forms: "yyyy-MM-dd[THH:mm[:ss[.fffffff]]][Z|+hh:mm]",
    // "yyyy/MM/dd[ HH:mm[:ss]]", "MM/dd/yyyy[ HH:mm[:ss]]", and the RFC 1123 forms. A value with a zone
    // (Z or an offset) is returned as local time (as .NET's DateTime.Parse does), otherwise unspecified.
    static bool TryParse(std::string_view text, DateTime& out);

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// Readable values in test failure messages.
inline void PrintTo(const TimeSpan& t, std::ostream* os) {
    *os << t.ToString();
}
inline void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.Format("yyyy-MM-dd HH:mm:ss.fffffff") << " (kind " << static_cast<int>(d.Kind()) << ")";
}

}  // namespace plat
