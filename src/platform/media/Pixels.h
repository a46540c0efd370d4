#pragma once
// Pictures in memory and the two things done to every sprite at load: trimming its transparent
// borders and scaling it once for the window.

#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "platform/media/PictureMemory.h"

namespace media {

// An allocator that leaves new pixels as they are (a decoder writes every one of them anyway), in
// picture memory.
template <class T>
struct UninitializedAllocator : std::allocator<T> {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = UninitializedAllocator<U>;
    };
    UninitializedAllocator() = default;
    template <class U>
    UninitializedAllocator(const UninitializedAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        void* p = picture_alloc(n * sizeof(T));
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { picture_free(p); }
    template <class U>
    bool operator==(const UninitializedAllocator<U>&) const noexcept { return true; }
    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

// 32-bit pixels 0xAARRGGBB with straight (not premultiplied) alpha, rows from the top.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t, UninitializedAllocator<std::uint32_t>> argb;

    Pixels() = default;
    Pixels(int w, int h, std::uint32_t fill = 0) : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
    // Room for w x h pixels with nothing written in them yet.
    static Pixels unfilled(int w, int h) {
        Pixels p;
        p.width = w;
        p.height = h;
        p.argb.resize(static_cast<std::size_t>(w) * h);
        return p;
    }
    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A box of pixels, x and y down from the top-left.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const Box&, const Box&) = default;
};

// The smallest box holding every pixel that is not fully transparent; empty when all are.
Box opaque_bounds(const Pixels& p);

// The same box, found as a picture's rows arrive (a decoder's first look at a file, holding no picture).
class BoundsScan {
public:
    explicit BoundsScan(int width) : w_(width), x0_(width) {}
    void add_row(const std::uint32_t* row);  // the next row from the top, `width` pixels
    Box box() const;

private:
    int w_, x0_, y0_ = -1, x1_ = -1, y1_ = -1, y_ = 0;
};

// The part `box` of `src` at out_w x out_h: area averaging when shrinking, bilinear when growing,
// in premultiplied alpha so that transparent neighbours leave no dark fringe (a RowResampler over the
// box's rows).
Pixels resample(const Pixels& src, Box box, int out_w, int out_h);

// Keeps only the part `box`, moving its rows up in the same memory (no second picture).
void crop_in_place(Pixels& p, Box box);

// Shrinks a picture by a whole factor k as its rows arrive, in one pass: each output pixel averages a
// k x k block, alpha-weighted; blocks at the right and bottom edges average the pixels they have.
class RowShrinker {
public:
    RowShrinker(int width, int height, int k);
    void add_row(const std::uint32_t* row);  // the next of the `height` rows, `width` pixels
    Pixels take() { return std::move(out_); }

private:
    void emit();
    void add_row_pair(const std::uint32_t* first, const std::uint32_t* second);  // k = 2
    int w_, h_, k_, rows_in_block_ = 0, out_row_ = 0;
    std::vector<std::uint32_t> acc_;   // premultiplied sums of the block row under way
    std::vector<std::uint32_t> held_;  // k = 2: the first row of a pair, until the second comes
    Pixels out_;
};

// The picture shrunk by a whole factor k (a RowShrinker over all its rows).
Pixels shrink_whole(const Pixels& src, int k);

// Scales a width x height picture to out_w x out_h as its rows arrive, as `resample` does: each row,
// scaled across, is added at once into the output rows it covers, and those are written out as soon as
// their last row is in. Only those few rows are held, never the picture nor the picture scaled across.
class RowResampler {
public:
    RowResampler(int width, int height, int out_w, int out_h);
    void add_row(const std::uint32_t* row);  // the next of the `height` rows, `width` pixels
    Pixels take();                           // once every row is in

private:
    // Weights of the source samples that make one output sample along one axis.
    struct Tap {
        int first = 0;
        std::vector<float> w;
    };
    static std::vector<Tap> taps(int src_len, int out_len);
    int last_row(int o) const { return ty_[o].first + static_cast<int>(ty_[o].w.size()) - 1; }
    void scale_across(const std::uint32_t* row);
    void write_row(int o, const std::vector<float>& sums);

    int w_, h_, y_ = 0;
    std::optional<RowShrinker> whole_;  // a shrink by a whole factor on both sides: averaged in integers
    std::vector<Tap> tx_, ty_;
    std::vector<float> across_;         // the current row scaled across, premultiplied {r, g, b, alpha}
    std::deque<std::vector<float>> open_;  // the sums of output rows first_open_, first_open_ + 1, ...
    int first_open_ = 0, next_out_ = 0;
    Pixels out_;
};

// True when every pixel is fully opaque.
bool all_opaque(const Pixels& p);

// A picture whose rows repeat (a curtain's folds, a panel's plain middle, an advert's gradient of
// plain rows) kept as one row of each run of equal rows: `count` rows from row `first` of the
// picture are all stored row `row`.
struct RowRun {
    int first = 0, count = 0, row = 0;
    friend bool operator==(const RowRun&, const RowRun&) = default;
};
// Keeps only the first row of each run of equal rows of `p`, when that leaves at most half of its
// rows, and returns the runs; otherwise leaves `p` whole and returns none.
std::vector<RowRun> keep_row_runs(Pixels& p);

}  // namespace media
