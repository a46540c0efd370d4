/*
 * Trims, crops, scales and row-packs pictures of straight-alpha pixels, mostly one row at a time
 * so a source never has to exist whole. The scalers weight each colour by its alpha while summing
 * and divide the alpha out again as a pixel is written, so clear pixels lend no colour to their
 * neighbours. RowResampler chooses one of three paths when built: plain copying, a RowShrinker for
 * an equal whole factor on both sides, or fractional weights. Both scalers take rows strictly from
 * the top through add_row, and take moves the result out, so one object serves one picture.
 */
#include "platform/media/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace media {

// Clear rows still advance y_, so later rows keep their true position. The edges start outside the
// picture (x0_ at the width, the others at -1), which lets the first row with a visible pixel set
// them all.
void BoundsScan::add_row(const std::uint32_t* row) {
    const int y = y_++;
    int first = -1, last = -1;
    for (int x = 0; x < w_; ++x)
        if (row[x] >> 24) {
            first = x;
            break;
        }
    if (first < 0) return;
    // Going down to `first` guarantees a hit: a row with a single visible pixel ends with last
    // equal to first.
    for (int x = w_ - 1; x >= first; --x)
        if (row[x] >> 24) {
            last = x;
            break;
        }
    x0_ = std::min(x0_, first);
    x1_ = std::max(x1_, last);
    if (y0_ < 0) y0_ = y;
    y1_ = y;
}

Box BoundsScan::box() const {
    // x1_ is still -1 when no row had a visible pixel. Otherwise both edges are inclusive, hence
    // the + 1: columns 2 to 5 make a width of 4.
    if (x1_ < 0) return {};
    return {x0_, y0_, x1_ - x0_ + 1, y1_ - y0_ + 1};
}

Box opaque_bounds(const Pixels& p) {
    BoundsScan scan(p.width);
    for (int y = 0; y < p.height; ++y) scan.add_row(&p.argb[static_cast<std::size_t>(y) * p.width]);
    return scan.box();
}

namespace {
// Adds a straight-alpha pixel to premultiplied sums {r, g, b, alpha}.
inline void add_premultiplied(std::uint32_t* sums, std::uint32_t p) {
    // A product is at most 255 * 255 = 65025, so a 32-bit sum has room for a block of up to 257 x
    // 257 opaque white pixels.
    std::uint32_t al = p >> 24;
    sums[0] += al * ((p >> 16) & 0xff);
    sums[1] += al * ((p >> 8) & 0xff);
    sums[2] += al * (p & 0xff);
    sums[3] += al;
}

// The straight-alpha pixel that premultiplied sums over n pixels average to (0 where all were clear).
inline std::uint32_t from_sums(const std::uint32_t* sums, std::uint32_t n) {
    // Colours are divided by the alpha sum, alpha by the pixel count. One opaque red and one clear
    // pixel give sums of 65025 red and 255 alpha: red stays 65025 / 255 = 255, while alpha becomes
    // (255 + 1) / 2 = 128.
    const std::uint32_t a = sums[3];
    if (a == 0) return 0;
    auto ch = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, (c + a / 2) / a); };
    std::uint32_t alpha = (a + n / 2) / n;
    return alpha << 24 | ch(sums[0]) << 16 | ch(sums[1]) << 8 | ch(sums[2]);
}

}  // namespace

// The box must lie inside the picture. In a picture 10 wide, a box at (2, 1) of width 4 has its
// second row read from index 22 and written at index 4.
void crop_in_place(Pixels& p, Box b) {
    if (b == Box{0, 0, p.width, p.height}) return;
    // Row y of the box lands at or before where it was, so copying forward never overwrites a row to come.
    for (int y = 0; y < b.h; ++y)
        std::copy_n(&p.argb[static_cast<std::size_t>(b.y + y) * p.width + b.x], b.w, &p.argb[static_cast<std::size_t>(y) * b.w]);
    p.width = b.w;
    p.height = b.h;
    p.argb.resize(static_cast<std::size_t>(b.w) * b.h);
}

// The output size rounds up, so a width of 5 at k = 2 gives 3 columns, the last made from one
// source column. Only one of the two buffers is ever filled: held_ for k = 2, acc_ for other
// factors.
RowShrinker::RowShrinker(int width, int height, int k)
    : w_(width), h_(height), k_(k), out_(Pixels::unfilled((width + k - 1) / k, (height + k - 1) / k)) {
    if (k == 2) held_.resize(static_cast<std::size_t>(width));
    else acc_.assign(static_cast<std::size_t>(out_.width) * 4, 0);
}

namespace {
// The alpha-weighted average of n pixels (straight alpha in, straight alpha out).
std::uint32_t average(const std::uint32_t* px, int n) {
    std::uint32_t sums[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) add_premultiplied(sums, px[i]);
    return from_sums(sums, static_cast<std::uint32_t>(n));
}
}  // namespace

void RowShrinker::add_row_pair(const std::uint32_t* first, const std::uint32_t* second) {
    std::uint32_t* dst = &out_.argb[static_cast<std::size_t>(out_row_) * out_.width];
    const int pairs = w_ / 2;
    for (int ox = 0; ox < pairs; ++ox) {
        std::uint32_t q[4] = {first[2 * ox], first[2 * ox + 1], second ? second[2 * ox] : 0, second ? second[2 * ox + 1] : 0};
        if (!second) {
            // The two zeros standing in for the absent row are left out of the count; averaging
            // over 4 would halve the alpha of the bottom row.
            dst[ox] = average(q, 2);
        } else if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) {
            // Opaque throughout (most of any art): the plain mean, as the weighted one comes to.
            auto mean = [&](int shift) { return (((q[0] >> shift) & 0xff) + ((q[1] >> shift) & 0xff) + ((q[2] >> shift) & 0xff) + ((q[3] >> shift) & 0xff) + 2) >> 2; };
            // With every alpha at 255 the two roundings agree exactly: channels 10, 11, 12, 13
            // give (46 + 2) >> 2 = 12, and weighted (11730 + 510) / 1020 = 12.
            dst[ox] = 0xff000000u | mean(16) << 16 | mean(8) << 8 | mean(0);
        } else if (((q[0] | q[1] | q[2] | q[3]) >> 24) == 0) {
            dst[ox] = 0;
        } else {
            dst[ox] = average(q, 4);
        }
    }
    if (w_ % 2) {
        std::uint32_t q[2] = {first[w_ - 1], second ? second[w_ - 1] : 0};
        dst[pairs] = average(q, second ? 2 : 1);
    }
    ++out_row_;
}

void RowShrinker::add_row(const std::uint32_t* row) {
    if (k_ == 2) {
        // For a height of 5, the row that starts output row 2 meets 2 * 2 + 1 >= 5 and is written
        // at once instead of being held for a partner.
        bool last = out_row_ * 2 + 1 >= h_;  // an odd picture's last row has no partner
        if (rows_in_block_ == 0 && !last) {
            std::copy_n(row, w_, held_.begin());
            rows_in_block_ = 1;
        } else if (rows_in_block_ == 1) {
            add_row_pair(held_.data(), row);
            rows_in_block_ = 0;
        } else {
            add_row_pair(row, nullptr);
        }
        return;
    }
    const int ow = out_.width;
    for (int ox = 0, x = 0; ox < ow; ++ox) {
        std::uint32_t* a = &acc_[static_cast<std::size_t>(ox) * 4];
        // x runs on from one block to the next, and the minimum cuts the last block short at the
        // right edge.
        for (int end = std::min(x + k_, w_); x < end; ++x)
            if (row[x] >> 24) add_premultiplied(a, row[x]);
    }
    // The second test closes a short bottom block: with height 7 and k = 3, the seventh row gives
    // 2 * 3 + 1 == 7.
    if (++rows_in_block_ == k_ || out_row_ * k_ + rows_in_block_ == h_) emit();
}

void RowShrinker::emit() {
    const int ow = out_.width;
    std::uint32_t* dst = &out_.argb[static_cast<std::size_t>(out_row_) * ow];
    for (int ox = 0; ox < ow; ++ox) {
        std::uint32_t* a = &acc_[static_cast<std::size_t>(ox) * 4];
        // The divisor is the number of pixels the block really has, so edge blocks do not fade: a
        // 7 x 7 picture at k = 3 has a corner block of just 1 pixel.
        dst[ox] = from_sums(a, static_cast<std::uint32_t>(rows_in_block_ * std::min(k_, w_ - ox * k_)));
        a[0] = a[1] = a[2] = a[3] = 0;
    }
    rows_in_block_ = 0;
    ++out_row_;
}

Pixels shrink_whole(const Pixels& src, int k) {
    RowShrinker s(src.width, src.height, k);
    for (int y = 0; y < src.height; ++y) s.add_row(&src.argb[static_cast<std::size_t>(y) * src.width]);
    return s.take();
}

std::vector<RowResampler::Tap> RowResampler::taps(int src_len, int out_len) {
    std::vector<Tap> out(out_len);
    double ratio = static_cast<double>(src_len) / out_len;
    for (int o = 0; o < out_len; ++o) {
        Tap& t = out[o];
        if (ratio >= 1) {
            // Shrinking: each output sample averages the source interval it covers.
            double a = o * ratio, b = (o + 1) * ratio;
            int i0 = static_cast<int>(std::floor(a)), i1 = std::min(src_len, static_cast<int>(std::ceil(b)));
            t.first = i0;
            for (int i = i0; i < i1; ++i) {
                double cover = std::min<double>(b, i + 1) - std::max<double>(a, i);
                t.w.push_back(static_cast<float>(cover / ratio));
            }
        } else {
            // Growing: linear interpolation between the two nearest source samples.
            double c = (o + 0.5) * ratio - 0.5;
            // Pixel centres are aligned, so the ends fall outside the source and are clamped to
            // one sample. Growing 2 to 4 puts output 0 at -0.25, which is sample 0 alone, and
            // output 1 at 0.25, which weighs 0.75 and 0.25.
            int i0 = static_cast<int>(std::floor(c));
            double f = c - i0;
            int a = std::clamp(i0, 0, src_len - 1), b = std::clamp(i0 + 1, 0, src_len - 1);
            t.first = a;
            if (a == b) {
                t.w = {1.0f};
            } else {
                t.w = {static_cast<float>(1 - f), static_cast<float>(f)};
            }
        }
    }
    return out;
}

RowResampler::RowResampler(int width, int height, int out_w, int out_h) : w_(width), h_(height) {
    // With an empty size nothing is set up: add_row then ignores its rows and take returns an
    // empty picture.
    if (width <= 0 || height <= 0 || out_w <= 0 || out_h <= 0) return;
    if (out_w == width && out_h == height) {
        out_ = Pixels::unfilled(out_w, out_h);  // the rows as they come
    } else if (out_w < width && width % out_w == 0 && height % out_h == 0 && width / out_w == height / out_h) {
        // 12 x 6 to 4 x 2 comes here with k = 3; 12 x 6 to 4 x 3 has unequal factors and needs the
        // weights below.
        whole_.emplace(width, height, width / out_w);
    } else {
        tx_ = taps(width, out_w);
        ty_ = taps(height, out_h);
        across_.resize(static_cast<std::size_t>(out_w) * 4);
        out_ = Pixels::unfilled(out_w, out_h);
    }
}

void RowResampler::add_row(const std::uint32_t* row) {
    const int y = y_++;
    // Surplus rows are dropped before any path sees them, which also keeps the RowShrinker within
    // its output.
    if (y >= h_) return;
    if (whole_) return whole_->add_row(row);
    if (tx_.empty()) {
        if (!out_.empty()) std::copy_n(row, w_, &out_.argb[static_cast<std::size_t>(y) * w_]);
        return;
    }
    // Each output row sums its source rows in the order of its taps.
    while (next_out_ < out_.height && ty_[next_out_].first <= y) {
        // First source rows never decrease from one output row to the next, so the open rows are
        // always a contiguous range and a queue suffices.
        open_.emplace_back(across_.size(), 0.0f);
        ++next_out_;
    }
    if (open_.empty()) return;
    scale_across(row);
    for (int o = first_open_; o < next_out_; ++o) {
        const Tap& t = ty_[o];
        if (y > last_row(o)) continue;
        const float wk = t.w[static_cast<std::size_t>(y - t.first)];
        std::vector<float>& acc = open_[static_cast<std::size_t>(o - first_open_)];
        for (std::size_t i = 0, n = acc.size(); i < n; ++i) acc[i] += across_[i] * wk;
    }
    // One source row can finish several output rows: growing 2 to 4, source row 1 completes output
    // rows 1, 2 and 3.
    while (first_open_ < next_out_ && last_row(first_open_) <= y) {
        write_row(first_open_, open_.front());
        open_.pop_front();
        ++first_open_;
    }
}

namespace {
// The premultiplied sums {r, g, b, alpha} of one pixel, worked on four at once: each lane does what
// the same sum one channel at a time does, so the pixels come out the same to the bit.
using Sums = float __attribute__((vector_size(16)));
}  // namespace

void RowResampler::scale_across(const std::uint32_t* row) {
    for (int o = 0, ow = out_.width; o < ow; ++o) {
        Sums sums = {0, 0, 0, 0};
        const Tap& t = tx_[o];
        const std::uint32_t* p = row + t.first;
        for (std::size_t k = 0, n = t.w.size(); k < n; ++k) {
            std::uint32_t v = p[k];
            if ((v >> 24) == 0) continue;  // a transparent pixel adds nothing
            const float pa = static_cast<float>(v >> 24) * t.w[k];
            // The 1.0 in the fourth lane makes that lane sum the weighted alpha itself.
            const Sums channels = {static_cast<float>((v >> 16) & 0xff), static_cast<float>((v >> 8) & 0xff), static_cast<float>(v & 0xff), 1.0f};
            sums += pa * channels;
        }
        std::memcpy(&across_[static_cast<std::size_t>(o) * 4], &sums, sizeof sums);
    }
}

void RowResampler::write_row(int o, const std::vector<float>& sums) {
    std::uint32_t* dst = &out_.argb[static_cast<std::size_t>(o) * out_.width];
    for (int x = 0, ow = out_.width; x < ow; ++x) {
        const float* c = &sums[static_cast<std::size_t>(x) * 4];
        const float a = c[3];
        std::uint32_t v = 0;
        // Half a step of alpha or less becomes a clear pixel, which also keeps the division away
        // from a near-zero sum.
        if (a > 0.5f) {
            auto ch = [&](float q) { return static_cast<std::uint32_t>(std::clamp(q / a + 0.5f, 0.0f, 255.0f)); };
            std::uint32_t aa = static_cast<std::uint32_t>(std::clamp(a + 0.5f, 0.0f, 255.0f));
            v = aa << 24 | ch(c[0]) << 16 | ch(c[1]) << 8 | ch(c[2]);
        }
        dst[x] = v;
    }
}

Pixels RowResampler::take() {
    if (whole_) return whole_->take();
    if (tx_.empty() && y_ < h_ && !out_.empty())  // rows that never came are left clear
        std::fill(out_.argb.begin() + static_cast<std::ptrdiff_t>(y_) * w_, out_.argb.end(), 0u);
    // Output rows whose source rows ran out (none in practice) keep what they summed.
    for (; !tx_.empty() && first_open_ < out_.height; ++first_open_) {
        if (first_open_ < next_out_) {
            write_row(first_open_, open_.front());
            open_.pop_front();
        } else {
            // A row that was never opened is still written, as clear pixels, because out_ was
            // allocated unfilled.
            write_row(first_open_, std::vector<float>(across_.size(), 0.0f));
        }
    }
    return std::move(out_);
}

Pixels resample(const Pixels& src, Box b, int out_w, int out_h) {
    // A box that is not empty must lie inside `src`; its rows are read in place, without cropping
    // first.
    if (b.empty() || out_w <= 0 || out_h <= 0) return {};
    RowResampler scaled(b.w, b.h, out_w, out_h);
    for (int y = 0; y < b.h; ++y) scaled.add_row(&src.argb[static_cast<std::size_t>(b.y + y) * src.width + b.x]);
    return scaled.take();
}

bool all_opaque(const Pixels& p) {
    std::uint32_t all = 0xff000000u;
    for (std::uint32_t v : p.argb) all &= v;
    // The AND over no pixels would still read as opaque, so an empty picture is ruled out
    // separately.
    return !p.empty() && (all >> 24) == 0xff;
}

}  // namespace media

namespace media {

// Only neighbouring rows are merged: rows A A A B B A give the runs {0, 3, 0}, {3, 2, 1}, {5, 1,
// 2}, with A stored twice. Three stored rows of six just meet the limit.
std::vector<RowRun> keep_row_runs(Pixels& p) {
    const int w = p.width, h = p.height;
    if (w <= 0 || h < 2) return {};
    auto row = [&](int y) { return &p.argb[static_cast<std::size_t>(y) * w]; };
    std::vector<RowRun> runs;
    for (int y = 0; y < h; ++y) {
        if (!runs.empty() && std::equal(row(y), row(y) + w, row(runs.back().first))) ++runs.back().count;
        else runs.push_back({y, 1, static_cast<int>(runs.size())});
        // Giving up happens before any row has moved, so `p` is still intact.
        if (runs.size() > static_cast<std::size_t>(h / 2)) return {};
    }
    // Each run's row moves up to its place among the rows kept; the rest of the memory goes.
    for (const RowRun& r : runs)
        if (r.row != r.first) std::copy(row(r.first), row(r.first) + w, row(r.row));
    p.argb.resize(runs.size() * static_cast<std::size_t>(w));
    p.argb.shrink_to_fit();
    // From here the height counts stored rows, so a row of the original picture can be found only
    // through the runs.
    p.height = static_cast<int>(runs.size());
    return runs;
}

}  // namespace media
