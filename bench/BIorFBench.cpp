// Large quantities: the float path against plain float arithmetic, and the exact integer path past the float
// range. Read the float-path figures as a ratio to the plain float ones.
#include <benchmark/benchmark.h>

#include "Utility/BIorF.h"
#include "Utility/IntStringUtility.h"

using plat::BigInteger;
using Varnel::BIorF;

namespace {

BIorF Huge(unsigned digits) {
    return BIorF(BigInteger::Pow10(digits) + BigInteger(12345));
}

void BM_PlainFloatAdd(benchmark::State& state) {
    float a = 1234.5f, b = 0.25f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        float r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlainFloatAdd);

void BM_BIorFAddFloatPath(benchmark::State& state) {
    BIorF a(1234.5f), b(0.25f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFAddFloatPath);

void BM_PlainFloatMul(benchmark::State& state) {
    float a = 1234.5f, b = 1.75f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        float r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_PlainFloatMul);

void BM_BIorFMulFloatPath(benchmark::State& state) {
    BIorF a(1234.5f), b(1.75f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFMulFloatPath);

// A float path value whose integer half no longer fits 64 bits (1e30): the shadow integer costs more.
void BM_BIorFAddFloatPathBeyond64Bits(benchmark::State& state) {
    BIorF a(1e30f), b(1e29f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFAddFloatPathBeyond64Bits);

// Past the float range, by the number of decimal digits of the operands.
void BM_BIorFAddIntegerPath(benchmark::State& state) {
    BIorF a = Huge(static_cast<unsigned>(state.range(0))), b = Huge(static_cast<unsigned>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a + b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFAddIntegerPath)->Arg(40)->Arg(90);

void BM_BIorFMulIntegerPathByFloat(benchmark::State& state) {
    BIorF a = Huge(static_cast<unsigned>(state.range(0))), b(1.75f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFMulIntegerPathByFloat)->Arg(40)->Arg(90);

// The same exact work done directly in GMP: the huge operand times the factor of 1.75, over 10,000, and the
// nearest double. The integer path is read as a ratio to this.
void BM_GmpMulByFactor(benchmark::State& state) {
    mpz_class a = Huge(static_cast<unsigned>(state.range(0))).bi.ToMpz(), r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.get_mpz_t());
        mpz_mul_si(r.get_mpz_t(), a.get_mpz_t(), 17500);
        mpz_tdiv_q_ui(r.get_mpz_t(), r.get_mpz_t(), 10000);
        double d = mpz_get_d(r.get_mpz_t());
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_GmpMulByFactor)->Arg(40)->Arg(90);

void BM_GmpDivByFactor(benchmark::State& state) {
    mpz_class a = Huge(60).bi.ToMpz(), whole, scaled;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.get_mpz_t());
        mpz_mul_ui(scaled.get_mpz_t(), a.get_mpz_t(), 10000);
        mpz_tdiv_q_ui(whole.get_mpz_t(), scaled.get_mpz_t(), 30000);
        mpz_mul_ui(scaled.get_mpz_t(), scaled.get_mpz_t(), 10000);
        mpz_tdiv_q_ui(scaled.get_mpz_t(), scaled.get_mpz_t(), 30000);
        double d = mpz_get_d(whole.get_mpz_t());
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_GmpDivByFactor);

void BM_BIorFMulIntegerPathBothHuge(benchmark::State& state) {
    BIorF a = Huge(40), b = Huge(45);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a * b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFMulIntegerPathBothHuge);

void BM_BIorFDivIntegerPath(benchmark::State& state) {
    BIorF a = Huge(60), b(3.0f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        BIorF r = a / b;
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_BIorFDivIntegerPath);

void BM_BIorFToString3(benchmark::State& state) {
    BIorF a = Huge(60);
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        std::string text = Varnel::IntStringUtility::BIorFToString3(a);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BIorFToString3);

}  // namespace
