// SPDX-License-Identifier: GPL-3.0-or-later
#include "Trigonometry.h"

#include <array>
#include <bit>

namespace zelbrin {

namespace {

// An unsigned fixed-point number of N 64-bit limbs, lowest first, worth
// W / 2^(64N − 1): one integer bit, so values below 2.
template <int N>
using Fixed = std::array<uint64_t, N>;

template <int N>
constexpr int FractionBits = 64 * N - 1;

// a × b, truncated (error below one unit). The product must stay below 2.
template <int N>
constexpr Fixed<N> Multiply(const Fixed<N>& a, const Fixed<N>& b)
{
    std::array<uint64_t, 2 * N> product{};
    for (int i = 0; i < N; ++i) {
        uint64_t carry = 0;
        for (int j = 0; j < N; ++j) {
            const UInt128 t = static_cast<UInt128>(a[i]) * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<uint64_t>(t);
            carry = static_cast<uint64_t>(t >> 64);
        }
        product[i + N] = carry;
    }
    Fixed<N> r{};
    for (int i = 0; i < N; ++i)
        r[i] = (product[N + i] << 1) | (product[N - 1 + i] >> 63);
    return r;
}

template <int N>
constexpr Fixed<N> Subtract(const Fixed<N>& a, const Fixed<N>& b)
{
    Fixed<N> r{};
    uint64_t borrow = 0;
    for (int i = 0; i < N; ++i) {
        const uint64_t d = a[i] - b[i];
        const uint64_t out = (a[i] < b[i]) | (d < borrow);
        r[i] = d - borrow;
        borrow = out;
    }
    return r;
}

// The top N limbs of a wider number: the same value with fewer bits,
// truncated (error below one unit of the narrower).
template <int N, int M>
constexpr Fixed<N> Narrow(const Fixed<M>& wide)
{
    Fixed<N> r{};
    for (int i = 0; i < N; ++i)
        r[i] = wide[M - N + i];
    return r;
}

constexpr int WideLimbs = 4;
constexpr int MaxTerm = 59;  // 1/k! for k = 0 … 59

// 1/k!, each the previous divided by k and truncated, so that every
// coefficient is at most the previous one over k (the sums below stay
// positive) and within two units of the true value.
constexpr std::array<Fixed<WideLimbs>, MaxTerm + 1> InverseFactorials = [] {
    std::array<Fixed<WideLimbs>, MaxTerm + 1> c{};
    c[0][WideLimbs - 1] = uint64_t{1} << 63;  // 1
    for (int k = 1; k <= MaxTerm; ++k) {
        UInt128 remainder = 0;
        for (int i = WideLimbs - 1; i >= 0; --i) {
            const UInt128 part = (remainder << 64) | c[k - 1][i];
            c[k][i] = static_cast<uint64_t>(part / static_cast<unsigned>(k));
            remainder = part % static_cast<unsigned>(k);
        }
    }
    return c;
}();

// π/2 × 2^255, truncated.
constexpr Fixed<WideLimbs> PiOverTwo = {0x020bbea63b139b22, 0x29024e088a67cc74, 0xc4c6628b80dc1cd1,
                                        0xc90fdaa22168c234};

// 2/π × 2^1088, truncated, most significant limb first.
constexpr int TwoOverPiLimbs = 17;
constexpr uint64_t TwoOverPi[TwoOverPiLimbs] = {
    0xa2f9836e4e441529, 0xfc2757d1f534ddc0, 0xdb6295993c439041, 0xfe5163abdebbc561, 0xb7246e3a424dd2e0,
    0x06492eea09d1921c, 0xfe1deb1cb129a73e, 0xe88235f52ebb4484, 0xe99c7026b45f7e41, 0x3991d639835339f4,
    0x9c845f8bbdf9283b, 0x1ff897ffde05980f, 0xef2f118b5a0a6d1f, 0x6d367ecf27cb09b7, 0x4f463f669e5fea2d,
    0x7527bac7ebe5f17b, 0x3d0739f78a5292ea};
constexpr int TwoOverPiBits = 64 * TwoOverPiLimbs;

// 64 bits of 2/π × 2^1088 from bit `position` up (bit 0 is its last bit).
constexpr uint64_t TwoOverPiBitsAt(int position)
{
    auto limb = [](int i) { return i < TwoOverPiLimbs ? TwoOverPi[TwoOverPiLimbs - 1 - i] : uint64_t{0}; };
    const int index = position / 64, offset = position % 64;
    uint64_t bits = limb(index) >> offset;
    if (offset)
        bits |= limb(index + 1) << (64 - offset);
    return bits;
}

// The largest binary exponent E of x = significand × 2^E that the table serves.
template <int N>
constexpr int MaxReductionExponent = TwoOverPiBits - 64 * (N + 2) + 2;

// |x| = (quadrant + y / (π/2)), |y| <= π/4, for x = significand × 2^e.
template <int N>
struct Reduced {
    Fixed<N> Y{};  // |y|
    bool YNegative = false;
    unsigned Quadrant = 0;
};

template <int N>
Reduced<N> Reduce(uint64_t significand, int e)
{
    // t = x × 2/π modulo 4, as K limbs worth A / 2^(64K − 2): the product of
    // the significand with the window of 2/π that reaches those bits, one
    // limb wider so that the bits of 2/π left out cost below one unit.
    constexpr int K = N + 1;
    const int start = TwoOverPiBits - e - 64 * (K + 1) + 2;  // >= 0 by MaxReductionExponent
    std::array<uint64_t, K + 1> window{};
    for (int k = 0; k <= K; ++k)
        window[k] = TwoOverPiBitsAt(start + 64 * k);
    std::array<uint64_t, K + 1> product{};
    uint64_t carry = 0;
    for (int k = 0; k <= K; ++k) {
        const UInt128 t = static_cast<UInt128>(significand) * window[k] + carry;
        product[k] = static_cast<uint64_t>(t);
        carry = static_cast<uint64_t>(t >> 64);
    }
    std::array<uint64_t, K> a{};
    for (int k = 0; k < K; ++k)
        a[k] = product[k + 1];

    Reduced<N> r;
    r.Quadrant = static_cast<unsigned>(a[K - 1] >> 62);
    a[K - 1] &= ~(uint64_t{3} << 62);
    if (a[K - 1] >> 61) {  // fraction >= 1/2: y = (fraction − 1) × π/2
        r.YNegative = true;
        ++r.Quadrant;
        uint64_t borrow = 0;  // a = 2^(64K − 2) − a
        for (int k = 0; k < K; ++k) {
            const uint64_t v = 0 - a[k] - borrow;
            borrow = (a[k] | borrow) != 0;
            a[k] = v;
        }
        a[K - 1] &= ~(uint64_t{3} << 62);
    }
    // The fraction, at most 1/2, into N limbs: shift right by 64(K − N) − 1 = 63.
    Fixed<N> fraction{};
    for (int i = 0; i < N; ++i)
        fraction[i] = (a[i] >> 63) | (a[i + 1] << 1);
    r.Y = Multiply<N>(fraction, Narrow<N, WideLimbs>(PiOverTwo));
    return r;
}

// Terms to sum: the first left out is below 2^-(64N + 1) for |y| <= π/4.
template <int N>
constexpr int SeriesPairs = N == 2 ? 16 : 28;

template <int N>
struct CosSinFixed {
    Fixed<N> Cos, Sin;  // of |y|
};

template <int N>
CosSinFixed<N> SumSeries(const Fixed<N>& y)
{
    static_assert(2 * SeriesPairs<N> + 1 <= MaxTerm);
    const Fixed<N> z = Multiply<N>(y, y);
    // Horner in z = y²: every partial sum is positive and at most its leading coefficient.
    Fixed<N> c = Narrow<N, WideLimbs>(InverseFactorials[2 * SeriesPairs<N>]);
    Fixed<N> s = Narrow<N, WideLimbs>(InverseFactorials[2 * SeriesPairs<N> + 1]);
    for (int j = SeriesPairs<N> - 1; j >= 0; --j) {
        c = Subtract<N>(Narrow<N, WideLimbs>(InverseFactorials[2 * j]), Multiply<N>(z, c));
        s = Subtract<N>(Narrow<N, WideLimbs>(InverseFactorials[2 * j + 1]), Multiply<N>(z, s));
    }
    return {c, Multiply<N>(y, s)};
}

// Error bound of the cosine and the sine in units of the last fixed-point
// place: about 20 from the reduction, the coefficients and the truncations.
constexpr uint64_t ErrorUnits = 64;

// v × 2^-(64N − 1) rounded to `bits` significant bits, if the rounding holds
// for every value within ErrorUnits of v.
template <int N>
bool RoundCertain(const Fixed<N>& v, bool negative, int bits, ExtendedReal& out)
{
    int top = -1;  // the leading bit's index
    for (int i = N - 1; i >= 0 && top < 0; --i)
        if (v[i])
            top = 64 * i + 63 - std::countl_zero(v[i]);
    const int last = top - bits + 1;  // index of the result's last bit
    if (top < 0 || last < 9)          // too few bits below it to decide
        return false;
    auto bitsAt = [&v](int position) {  // 64 bits from `position` up
        const int index = position / 64, offset = position % 64;
        uint64_t b = v[index] >> offset;
        if (offset && index + 1 < N)
            b |= v[index + 1] << (64 - offset);
        return b;
    };
    uint64_t significand = bitsAt(last);
    if (bits < 64)
        significand &= (uint64_t{1} << bits) - 1;
    // The bits below the last place, less one half there, plus the error
    // bound: the rounding is open to doubt when this lies in [0, 2 × bound].
    Fixed<N> below = v;
    for (int i = 0; i < N; ++i) {
        const int low = 64 * i;
        if (low >= last)
            below[i] = 0;
        else if (low + 64 > last)
            below[i] &= (uint64_t{1} << (last - low)) - 1;
    }
    Fixed<N> half{}, bound{};
    half[(last - 1) / 64] = uint64_t{1} << ((last - 1) % 64);
    bound[0] = ErrorUnits;
    const Fixed<N> distance = Subtract<N>(Subtract<N>(below, half), Subtract<N>(Fixed<N>{}, bound));
    bool near = distance[0] <= 2 * ErrorUnits;
    for (int i = 1; i < N; ++i)
        near = near && distance[i] == 0;
    if (near)
        return false;
    const bool up = (below[(last - 1) / 64] >> ((last - 1) % 64)) & 1;  // above the half: clear of it by now
    int exponent = last + 63 - FractionBits<N>;
    if (up && ++significand == 0) {  // a carry out of 64 bits (below 64, FromParts normalises it)
        significand = uint64_t{1} << 63;
        ++exponent;
    }
    out = ExtendedReal::FromParts(negative, exponent, significand);
    return true;
}

template <int N>
bool Evaluate(ExtendedReal x, int bits, ExtendedReal& cos, ExtendedReal& sin)
{
    const int e = x.Exponent() - 63;  // |x| = significand × 2^e
    Reduced<N> r;
    if (x.Exponent() < -1) {  // |x| < 1/2: y = |x|, exactly when 2^-34 <= |x|
        const int shift = e + FractionBits<N>;
        for (int i = 0; i < N; ++i) {
            const int at = shift - 64 * i;  // where the significand's bit 0 lands in limb i
            if (at > -64 && at < 64)
                r.Y[i] = at >= 0 ? x.Significand() << at : x.Significand() >> -at;
        }
    } else {
        if (e > MaxReductionExponent<N>)
            throw FloatError(InvalidOperationText);
        r = Reduce<N>(x.Significand(), e);
    }
    const CosSinFixed<N> f = SumSeries<N>(r.Y);
    // cos and sin of |x| = quadrant × π/2 + y, by the quadrant.
    const bool sinYNegative = r.YNegative;
    bool cosNegative = false, sinNegative = false;
    const Fixed<N>*cosFrom = &f.Cos, *sinFrom = &f.Sin;
    switch (r.Quadrant & 3) {
    case 0:
        sinNegative = sinYNegative;
        break;
    case 1:
        cosFrom = &f.Sin, sinFrom = &f.Cos;
        cosNegative = !sinYNegative;
        break;
    case 2:
        cosNegative = true;
        sinNegative = !sinYNegative;
        break;
    default:
        cosFrom = &f.Sin, sinFrom = &f.Cos;
        cosNegative = sinYNegative;
        sinNegative = true;
        break;
    }
    sinNegative = sinNegative != x.Negative();
    return RoundCertain<N>(*cosFrom, cosNegative, bits, cos) && RoundCertain<N>(*sinFrom, sinNegative, bits, sin);
}

}  // namespace

CosSin CosSinWith(ExtendedReal x, int bits, int limbs)
{
    CosSin r;
    if (x.Exponent() >= 600)
        throw FloatError(InvalidOperationText);
    // Below 2^-33 the rounded cosine is 1 and the rounded sine x itself.
    if (x.IsZero() || x.Exponent() < -33) {
        r.Cos = ExtendedReal(1);
        r.Sin = x;
        if (bits < 64 && !x.IsZero())
            r.Sin = ExtendedReal(x.ToDouble());
        return r;
    }
    r.Certain = limbs == 2 ? Evaluate<2>(x, bits, r.Cos, r.Sin) : Evaluate<4>(x, bits, r.Cos, r.Sin);
    return r;
}

namespace {

CosSin Rounded(ExtendedReal x, int bits)
{
    CosSin r = CosSinWith(x, bits, 2);
    if (!r.Certain)
        r = CosSinWith(x, bits, WideLimbs);  // doubt left there would need x within 2^-190 of a boundary
    return r;
}

}  // namespace

ExtendedReal Cos(ExtendedReal x) { return Rounded(x, 64).Cos; }
ExtendedReal Sin(ExtendedReal x) { return Rounded(x, 64).Sin; }
double Cos(double x) { return Rounded(ExtendedReal(x), 53).Cos.ToDouble(); }
double Sin(double x) { return Rounded(ExtendedReal(x), 53).Sin.ToDouble(); }

}  // namespace zelbrin
