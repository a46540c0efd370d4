#include "platform/media/Pixels.h"

#include <algorithm>
#include <deque>
#include <cmath>

namespace media {

Box opaque_bounds(const Pixels& p) {
    int x0 = p.width, y0 = p.height, x1 = -1, y1 = -1;
    for (int y = 0; y < p.height; ++y) {
        const std::uint32_t* row = &p.argb[static_cast<std::size_t>(y) * p.width];
        int first = -1, last = -1;
        for (int x = 0; x < p.width; ++x)
            if (row[x] >> 24) {
                first = x;
                break;
            }
        if (first < 0) continue;
        for (int x = p.width - 1; x >= first; --x)
            if (row[x] >> 24) {
                last = x;
                break;
            }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Pixels crop(const Pixels& src, Box b) {
    Pixels out(b.w, b.h);
    for (int y = 0; y < b.h; ++y)
        std::copy_n(&src.argb[static_cast<std::size_t>(b.y + y) * src.width + b.x], b.w,
                    &out.argb[static_cast<std::size_t>(y) * b.w]);
    return out;
}

namespace {
// Weights of the source samples that make one output sample along one axis.
struct Tap {
    int first = 0;
    std::vector<float> w;
};

std::vector<Tap> taps(int src_len, int out_len) {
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
}  // namespace

namespace {
// Adds a straight-alpha pixel to premultiplied sums {r, g, b, alpha}.
inline void add_premultiplied(std::uint32_t* sums, std::uint32_t p) {
    std::uint32_t al = p >> 24;
    sums[0] += al * ((p >> 16) & 0xff);
    sums[1] += al * ((p >> 8) & 0xff);
    sums[2] += al * (p & 0xff);
    sums[3] += al;
}

// The straight-alpha pixel that premultiplied sums over n pixels average to (0 where all were clear).
inline std::uint32_t from_sums(const std::uint32_t* sums, std::uint32_t n) {
    const std::uint32_t a = sums[3];
    if (a == 0) return 0;
    auto ch = [&](std::uint32_t c) { return std::min<std::uint32_t>(255, (c + a / 2) / a); };
    std::uint32_t alpha = (a + n / 2) / n;
    return alpha << 24 | ch(sums[0]) << 16 | ch(sums[1]) << 8 | ch(sums[2]);
}

// Shrinking by a whole factor k: each output pixel averages a k x k block, in integers.
Pixels shrink_by(const Pixels& src, Box b, int k) {
    int ow = b.w / k, oh = b.h / k;
    Pixels out(ow, oh);
    std::vector<std::uint32_t> acc(static_cast<std::size_t>(ow) * 4);
    const std::uint32_t n = static_cast<std::uint32_t>(k * k);
    for (int oy = 0; oy < oh; ++oy) {
        std::fill(acc.begin(), acc.end(), 0u);
        for (int dy = 0; dy < k; ++dy) {
            const std::uint32_t* row = &src.argb[static_cast<std::size_t>(b.y + oy * k + dy) * src.width + b.x];
            for (int ox = 0; ox < ow; ++ox) {
                std::uint32_t* a = &acc[static_cast<std::size_t>(ox) * 4];
                for (int dx = 0; dx < k; ++dx) add_premultiplied(a, row[ox * k + dx]);
            }
        }
        std::uint32_t* dst = &out.argb[static_cast<std::size_t>(oy) * ow];
        for (int ox = 0; ox < ow; ++ox) dst[ox] = from_sums(&acc[static_cast<std::size_t>(ox) * 4], n);
    }
    return out;
}
}  // namespace

Pixels resample(const Pixels& src, Box b, int out_w, int out_h) {
    if (b.empty() || out_w <= 0 || out_h <= 0) return {};
    if (out_w == b.w && out_h == b.h) return crop(src, b);
    if (out_w < b.w && b.w % out_w == 0 && b.h % out_h == 0 && b.w / out_w == b.h / out_h) return shrink_by(src, b, b.w / out_w);
    auto tx = taps(b.w, out_w), ty = taps(b.h, out_h);
    // Each source row, scaled across into premultiplied floats, is added at once into the output rows
    // it covers, which are written out as soon as their last row is in: only those few rows are held,
    // never the whole picture scaled across. Each output row sums its rows in the order of its taps.
    std::vector<float> across(static_cast<std::size_t>(out_w) * 4);
    std::deque<std::vector<float>> open;  // the sums of output rows first_open, first_open + 1, ...
    int first_open = 0, next_out = 0;
    Pixels out = Pixels::unfilled(out_w, out_h);
    auto write_row = [&](int o, const std::vector<float>& acc) {
        std::uint32_t* dst = &out.argb[static_cast<std::size_t>(o) * out_w];
        for (int x = 0; x < out_w; ++x) {
            const float* c = &acc[static_cast<std::size_t>(x) * 4];
            const float a = c[3];
            std::uint32_t v = 0;
            if (a > 0.5f) {
                auto ch = [&](float q) { return static_cast<std::uint32_t>(std::clamp(q / a + 0.5f, 0.0f, 255.0f)); };
                std::uint32_t aa = static_cast<std::uint32_t>(std::clamp(a + 0.5f, 0.0f, 255.0f));
                v = aa << 24 | ch(c[0]) << 16 | ch(c[1]) << 8 | ch(c[2]);
            }
            dst[x] = v;
        }
    };
    auto last_row = [&](int o) { return ty[o].first + static_cast<int>(ty[o].w.size()) - 1; };
    for (int y = 0; y < b.h; ++y) {
        while (next_out < out_h && ty[next_out].first <= y) {
            open.emplace_back(across.size(), 0.0f);
            ++next_out;
        }
        if (open.empty()) continue;
        const std::uint32_t* row = &src.argb[static_cast<std::size_t>(b.y + y) * src.width + b.x];
        for (int o = 0; o < out_w; ++o) {
            float r = 0, g = 0, bl = 0, a = 0;
            const Tap& t = tx[o];
            const std::uint32_t* p = row + t.first;
            for (std::size_t k = 0, n = t.w.size(); k < n; ++k) {
                std::uint32_t v = p[k];
                if ((v >> 24) == 0) continue;  // a transparent pixel adds nothing
                float pa = static_cast<float>(v >> 24) * t.w[k];
                a += pa;
                r += pa * ((v >> 16) & 0xff);
                g += pa * ((v >> 8) & 0xff);
                bl += pa * (v & 0xff);
            }
            across[o * 4] = r;
            across[o * 4 + 1] = g;
            across[o * 4 + 2] = bl;
            across[o * 4 + 3] = a;
        }
        for (int o = first_open; o < next_out; ++o) {
            const Tap& t = ty[o];
            if (y > last_row(o)) continue;
            const float wk = t.w[static_cast<std::size_t>(y - t.first)];
            std::vector<float>& acc = open[static_cast<std::size_t>(o - first_open)];
            for (std::size_t i = 0, n = acc.size(); i < n; ++i) acc[i] += across[i] * wk;
        }
        while (first_open < next_out && last_row(first_open) <= y) {
            write_row(first_open, open.front());
            open.pop_front();
            ++first_open;
        }
    }
    // Output rows whose source rows ran out (none in practice) keep what they summed.
    for (; first_open < out_h; ++first_open) {
        if (first_open < next_out) {
            write_row(first_open, open.front());
            open.pop_front();
        } else {
            write_row(first_open, std::vector<float>(across.size(), 0.0f));
        }
    }
    return out;
}

}  // namespace media

namespace media {

void crop_in_place(Pixels& p, Box b) {
    if (b == Box{0, 0, p.width, p.height}) return;
    // Row y of the box lands at or before where it was, so copying forward never overwrites a row to come.
    for (int y = 0; y < b.h; ++y)
        std::copy_n(&p.argb[static_cast<std::size_t>(b.y + y) * p.width + b.x], b.w, &p.argb[static_cast<std::size_t>(y) * b.w]);
    p.width = b.w;
    p.height = b.h;
    p.argb.resize(static_cast<std::size_t>(b.w) * b.h);
}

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
            dst[ox] = average(q, 2);
        } else if (((q[0] & q[1] & q[2] & q[3]) >> 24) == 0xff) {
            // Opaque throughout (most of any art): the plain mean, as the weighted one comes to.
            auto mean = [&](int shift) { return (((q[0] >> shift) & 0xff) + ((q[1] >> shift) & 0xff) + ((q[2] >> shift) & 0xff) + ((q[3] >> shift) & 0xff) + 2) >> 2; };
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
        for (int end = std::min(x + k_, w_); x < end; ++x)
            if (row[x] >> 24) add_premultiplied(a, row[x]);
    }
    if (++rows_in_block_ == k_ || out_row_ * k_ + rows_in_block_ == h_) emit();
}

void RowShrinker::emit() {
    const int ow = out_.width;
    std::uint32_t* dst = &out_.argb[static_cast<std::size_t>(out_row_) * ow];
    for (int ox = 0; ox < ow; ++ox) {
        std::uint32_t* a = &acc_[static_cast<std::size_t>(ox) * 4];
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

bool all_opaque(const Pixels& p) {
    std::uint32_t all = 0xff000000u;
    for (std::uint32_t v : p.argb) all &= v;
    return !p.empty() && (all >> 24) == 0xff;
}

}  // namespace media
