#include "engine/render/SoftwareBlit.h"

#include <cstdint>
#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WUXIA_BLEND_AVX2 1
#endif

namespace eng {

namespace {

// x / 255 for x up to 255 * 255, rounded.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, rounded, for x up to 255 * 255 + 255.
inline __m128i div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels in 16-bit lanes laid over two others, by the picture's alpha
// times the strength.  The picture's alpha lane counts as 255, so the
// frame's alpha comes out as a + da (255 - a) / 255.
inline __m128i blendTwo(__m128i s, __m128i d, __m128i strength) {
  __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  a = div255x8(_mm_mullo_epi16(a, strength));
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  s = _mm_or_si128(_mm_andnot_si128(_mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0), s), alphaLane);
  const __m128i ia = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return div255x8(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, ia)));
}
#endif

#if defined(WUXIA_BLEND_AVX2)
// The same as blendTwo on four pixels at once, lane for lane.
__attribute__((target("avx2"))) inline __m256i div255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}
__attribute__((target("avx2"))) inline __m256i blendFour(__m256i s, __m256i d, __m256i strength) {
  __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  a = div255x16(_mm256_mullo_epi16(a, strength));
  const __m256i alphaMask = _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
  const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  s = _mm256_or_si256(_mm256_andnot_si256(alphaMask, s), alphaLane);
  const __m256i ia = _mm256_sub_epi16(_mm256_set1_epi16(255), a);
  return div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s, a), _mm256_mullo_epi16(d, ia)));
}

// Eight pixels at a time where the processor has the wide registers; gives
// how many it did, always a multiple of eight, so the rest of the row goes
// through the same four-at-a-time and single paths as before.
__attribute__((target("avx2"))) int blendEights(uint32_t* d, const uint32_t* s, int n, uint32_t strength) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i ones = _mm256_set1_epi32(-1);
  const __m256i k = _mm256_set1_epi16(static_cast<int16_t>(strength));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const uint32_t clear = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(sv, zero))) & 0x88888888u;
    if (clear == 0x88888888u) continue;
    if (strength == 255 &&
        (static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(sv, ones))) & 0x88888888u) == 0x88888888u) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
      continue;
    }
    const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
    const __m256i lo = blendFour(_mm256_unpacklo_epi8(sv, zero), _mm256_unpacklo_epi8(dv, zero), k);
    const __m256i hi = blendFour(_mm256_unpackhi_epi8(sv, zero), _mm256_unpackhi_epi8(dv, zero), k);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_packus_epi16(lo, hi));
  }
  return i;
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// One row laid over another: the picture's alpha (times the strength) mixes
// each channel; the frame's alpha becomes that of the two layers together.
void blendRow(uint32_t* d, const uint32_t* s, int n, uint32_t strength) {
  int i = 0;
#if defined(WUXIA_BLEND_AVX2)
  // Only the whole eights: the four-at-a-time path below gives the same
  // pixels, and the single path the same remainder as ever.
  if (n >= 8 && hasAvx2()) i = blendEights(d, s, n - n % 4, strength);
#endif
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<int16_t>(strength));
  const __m128i ones = _mm_set1_epi32(-1);
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    // Most of a picture is fully covered or fully clear: four such pixels
    // are the picture's own or the frame's, exactly what blending gives.
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(sv, zero)) & 0x8888;
    if (clear == 0x8888) continue;
    if (strength == 255 && (_mm_movemask_epi8(_mm_cmpeq_epi8(sv, ones)) & 0x8888) == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
      continue;
    }
    const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    const __m128i lo = blendTwo(_mm_unpacklo_epi8(sv, zero), _mm_unpacklo_epi8(dv, zero), k);
    const __m128i hi = blendTwo(_mm_unpackhi_epi8(sv, zero), _mm_unpackhi_epi8(dv, zero), k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t sv = s[i];
    uint32_t a = sv >> 24;
    if (strength != 255) a = div255(a * strength);
    if (a == 0) continue;
    if (a == 255) {
      d[i] = sv | 0xff000000u;
      continue;
    }
    const uint32_t dv = d[i], ia = 255 - a;
    const uint32_t r = div255(((sv >> 16) & 0xff) * a + ((dv >> 16) & 0xff) * ia);
    const uint32_t g = div255(((sv >> 8) & 0xff) * a + ((dv >> 8) & 0xff) * ia);
    const uint32_t b = div255((sv & 0xff) * a + (dv & 0xff) * ia);
    const uint32_t da = a + div255((dv >> 24) * ia);
    d[i] = (da << 24) | (r << 16) | (g << 8) | b;
  }
}

uint32_t tinted(uint32_t sv, const Color4B& t) {
  const uint32_t r = div255(((sv >> 16) & 0xff) * t.r), g = div255(((sv >> 8) & 0xff) * t.g);
  const uint32_t b = div255((sv & 0xff) * t.b);
  return (sv & 0xff000000u) | (r << 16) | (g << 8) | b;
}

void addRow(uint32_t* d, const uint32_t* s, int n, uint32_t strength) {
  for (int i = 0; i < n; ++i) {
    const uint32_t sv = s[i];
    const uint32_t a = div255((sv >> 24) * strength);
    if (a == 0) continue;
    const uint32_t dv = d[i];
    auto add = [&](int shift) {
      const uint32_t v = ((dv >> shift) & 0xff) + div255(((sv >> shift) & 0xff) * a);
      return (v > 255 ? 255u : v) << shift;
    };
    d[i] = (dv & 0xff000000u) | add(16) | add(8) | add(0);
  }
}

// One row of picture pixels onto the frame, tinted and laid as `mode` says;
// `scratch` holds the tinted copy (at least n pixels).
void drawRow(uint32_t* d, const uint32_t* from, int n, const Color4B& tint, bool white, BlitMode mode,
             uint32_t* scratch) {
  if (!white) {
    for (int i = 0; i < n; ++i) scratch[i] = tinted(from[i], tint);
    from = scratch;
  }
  switch (mode) {
    case BlitMode::Copy: std::memcpy(d, from, static_cast<std::size_t>(n) * 4); break;
    case BlitMode::Blend: blendRow(d, from, n, tint.a); break;
    case BlitMode::Add: addRow(d, from, n, tint.a); break;
  }
}

constexpr int kRowChunk = 1024;

}  // namespace

void blitPixels(SDL_Surface* dst, int dx, int dy, const SDL_Surface* src, int sx, int sy, int w, int h,
                const Color4B& tint, BlitMode mode) {
  if (w <= 0 || h <= 0) return;
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  uint32_t row[kRowChunk];
  for (int y = 0; y < h; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (dy + y) * dst->pitch) + dx;
    const auto* s =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (sy + y) * src->pitch) + sx;
    for (int x = 0; x < w; x += kRowChunk) {
      const int n = w - x < kRowChunk ? w - x : kRowChunk;
      drawRow(d + x, s + x, n, tint, white, mode, row);
    }
  }
}

void blitUniform(SDL_Surface* dst, int dx, int dy, uint32_t pixel, int w, int h, const Color4B& tint,
                 BlitMode mode) {
  if (w <= 0 || h <= 0) return;
  // Tinted once here instead of once a pixel: the strength alone is left.
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  const uint32_t px = white ? pixel : tinted(pixel, tint);
  const Color4B strength{255, 255, 255, tint.a};
  uint32_t row[kRowChunk], scratch[kRowChunk];
  std::fill_n(row, std::min(w, kRowChunk), px);
  for (int y = 0; y < h; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (dy + y) * dst->pitch) + dx;
    for (int x = 0; x < w; x += kRowChunk)
      drawRow(d + x, row, std::min(w - x, kRowChunk), strength, true, mode, scratch);
  }
}

namespace {
// x / 255 rounded down, for x up to 255 * 255.
inline uint32_t div255Down(uint32_t x) { return (x * 0x8081u) >> 23; }
}  // namespace

void blendFill(SDL_Surface* dst, const SDL_Rect& area, const Color4B& colour) {
  if (area.w <= 0 || area.h <= 0) return;
  const uint32_t a = colour.a, keep = 255 - a;
  // The colour's share, the same in every pixel; bytes of a little-endian
  // ARGB pixel: blue, green, red, alpha.
  const uint32_t add[4] = {div255Down(colour.b * a), div255Down(colour.g * a), div255Down(colour.r * a), a};
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<int16_t>(keep));
  const __m128i magic = _mm_set1_epi16(static_cast<int16_t>(0x8081));
  const __m128i share = _mm_set_epi16(static_cast<int16_t>(add[3]), static_cast<int16_t>(add[2]),
                                      static_cast<int16_t>(add[1]), static_cast<int16_t>(add[0]),
                                      static_cast<int16_t>(add[3]), static_cast<int16_t>(add[2]),
                                      static_cast<int16_t>(add[1]), static_cast<int16_t>(add[0]));
  // d keep / 255 rounded down in each 16-bit lane, plus the share.
  auto two = [&](__m128i d) {
    const __m128i scaled = _mm_srli_epi16(_mm_mulhi_epu16(_mm_mullo_epi16(d, k), magic), 7);
    return _mm_add_epi16(scaled, share);
  };
#endif
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch) + area.x;
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= area.w; i += 4) {
      const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      const __m128i lo = two(_mm_unpacklo_epi8(dv, zero)), hi = two(_mm_unpackhi_epi8(dv, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < area.w; ++i) {
      const uint32_t v = d[i];
      uint32_t out = 0;
      for (int c = 0; c < 4; ++c) out |= (div255Down(((v >> (8 * c)) & 0xff) * keep) + add[c]) << (8 * c);
      d[i] = out;
    }
  }
}

TexelMap TexelMap::fromPixelCentres(double ux, double uy, double u0, double vx, double vy, double v0) {
  constexpr double one = 4294967296.0;  // 2^32
  TexelMap m;
  // The centre of pixel (0, 0) once; every other pixel adds whole steps, so
  // a pixel's texel does not depend on where a row or a cut begins.
  m.u00 = static_cast<int64_t>(std::llround((u0 + 0.5 * ux + 0.5 * uy) * one));
  m.v00 = static_cast<int64_t>(std::llround((v0 + 0.5 * vx + 0.5 * vy) * one));
  m.ux = static_cast<int64_t>(std::llround(ux * one));
  m.uy = static_cast<int64_t>(std::llround(uy * one));
  m.vx = static_cast<int64_t>(std::llround(vx * one));
  m.vy = static_cast<int64_t>(std::llround(vy * one));
  return m;
}

namespace {

// The pixels x of a row, from lo to hi inclusive, where a + x * step lies in
// [min, max): one interval (maybe empty), narrowed from [lo, hi].
void narrowSpan(int64_t a, int64_t step, int64_t min, int64_t max, int& lo, int& hi) {
  if (lo > hi) return;
  if (step == 0) {
    if (a < min || a >= max) hi = lo - 1;
    return;
  }
  // Worked out in floating point, then settled exactly at both ends.
  const double s = static_cast<double>(step);
  double x0 = (static_cast<double>(min) - static_cast<double>(a)) / s;
  double x1 = (static_cast<double>(max) - static_cast<double>(a)) / s;
  if (x0 > x1) std::swap(x0, x1);
  const double guard = 2;
  const int from = static_cast<int>(std::max<double>(lo, std::floor(x0) - guard));
  const int to = static_cast<int>(std::min<double>(hi, std::ceil(x1) + guard));
  auto inside = [&](int x) {
    const int64_t v = a + static_cast<int64_t>(x) * step;
    return v >= min && v < max;
  };
  int l = from, h = to;
  while (l <= h && !inside(l)) ++l;
  while (h >= l && !inside(h)) --h;
  lo = l;
  hi = h;
}

}  // namespace

void blitMapped(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, const SDL_Rect& texels,
                const TexelMap& map, const Color4B& tint, BlitMode mode) {
  if (area.w <= 0 || area.h <= 0 || texels.w <= 0 || texels.h <= 0) return;
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  const int64_t one = int64_t{1} << 32;
  const int64_t uMin = texels.x * one, uMax = (static_cast<int64_t>(texels.x) + texels.w) * one;
  const int64_t vMin = texels.y * one, vMax = (static_cast<int64_t>(texels.y) + texels.h) * one;
  const auto* base = static_cast<const uint8_t*>(src->pixels);
  const int pitch = src->pitch;
  uint32_t picked[kRowChunk], scratch[kRowChunk];
  for (int y = area.y; y < area.y + area.h; ++y) {
    const int64_t ur = map.u00 + static_cast<int64_t>(y) * map.uy;
    const int64_t vr = map.v00 + static_cast<int64_t>(y) * map.vy;
    int lo = area.x, hi = area.x + area.w - 1;
    narrowSpan(ur, map.ux, uMin, uMax, lo, hi);
    narrowSpan(vr, map.vx, vMin, vMax, lo, hi);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + y * dst->pitch);
    for (int x = lo; x <= hi; x += kRowChunk) {
      const int n = hi - x + 1 < kRowChunk ? hi - x + 1 : kRowChunk;
      int64_t u = ur + static_cast<int64_t>(x) * map.ux, v = vr + static_cast<int64_t>(x) * map.vx;
      for (int i = 0; i < n; ++i, u += map.ux, v += map.vx) {
        const auto* row = reinterpret_cast<const uint32_t*>(base + static_cast<std::ptrdiff_t>(v >> 32) * pitch);
        picked[i] = row[u >> 32];
      }
      drawRow(d + x, picked, n, tint, white, mode, scratch);
    }
  }
}

}  // namespace eng
