#include "engine/render/SoftwareBlit.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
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

// One row laid over another: the picture's alpha (times the strength) mixes
// each channel; the frame's alpha becomes that of the two layers together.
void blendRow(uint32_t* d, const uint32_t* s, int n, uint32_t strength) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i k = _mm_set1_epi16(static_cast<int16_t>(strength));
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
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

}  // namespace

void blitPixels(SDL_Surface* dst, int dx, int dy, const SDL_Surface* src, int sx, int sy, int w, int h,
                const Color4B& tint, BlitMode mode) {
  if (w <= 0 || h <= 0) return;
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  uint32_t row[1024];
  for (int y = 0; y < h; ++y) {
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + (dy + y) * dst->pitch) + dx;
    const auto* s =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + (sy + y) * src->pitch) + sx;
    for (int x = 0; x < w; x += 1024) {
      const int n = w - x < 1024 ? w - x : 1024;
      const uint32_t* from = s + x;
      if (!white) {
        for (int i = 0; i < n; ++i) row[i] = tinted(from[i], tint);
        from = row;
      }
      switch (mode) {
        case BlitMode::Copy: std::memcpy(d + x, from, static_cast<std::size_t>(n) * 4); break;
        case BlitMode::Blend: blendRow(d + x, from, n, tint.a); break;
        case BlitMode::Add: addRow(d + x, from, n, tint.a); break;
      }
    }
  }
}

}  // namespace eng
