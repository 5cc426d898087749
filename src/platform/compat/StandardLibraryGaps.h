/*
 * Algorithms take either an iterator pair or a whole range, which they unpack with begin and end,
 * and hand the work to the classic algorithm in std. Where a projection comes with a predicate or
 * an ordering, the two are first folded into one lambda, since the classic forms know nothing of
 * projections. The number conversions go through snprintf and strtod and report failure in the
 * standard's result structs.
 */
#pragma once

// The browser build's standard library (emscripten 3.1.6 ships libc++ 13) lacks the range algorithms and
// the floating-point <charconv> the engine uses. This header, included into every browser-build
// translation unit and never into a desktop one, supplies the subset in use with the standard's
// signatures, over the classic algorithms.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace std::ranges {

namespace web_gaps {

// Together with Range this picks between the two overloads of find, lower_bound and upper_bound: a
// plain iterator has no begin, so an iterator pair cannot land in the range form.
template <class I>
concept Iterator = std::input_or_output_iterator<I>;
template <class R>
concept Range = requires(R& r) {
    std::begin(r);
    std::end(r);
};

// The lambda holds references to the calling algorithm's own parameters, so it must not outlive
// that call. std::invoke lets a member pointer serve as projection: with &Step::frame two steps
// compare by their frame.
template <class Comp, class Proj>
auto Projected(Comp& comp, Proj& proj) {
    return [&](auto&& a, auto&& b) { return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b)); };
}
template <class Pred, class Proj>
auto Tested(Pred& pred, Proj& proj) {
    return [&](auto&& a) { return static_cast<bool>(std::invoke(pred, std::invoke(proj, a))); };
}

}  // namespace web_gaps

// The projection applies to the element, not to the value; last comes back when nothing matches.
template <web_gaps::Iterator I, class T, class Proj = std::identity>
I find(I first, I last, const T& value, Proj proj = {}) {
    return std::find_if(first, last, [&](auto&& e) { return std::invoke(proj, e) == value; });
}
// Returns a plain iterator even for a temporary range, where the standard gives ranges::dangling,
// so the range must outlive the result.
template <web_gaps::Range R, class T, class Proj = std::identity>
auto find(R&& r, const T& value, Proj proj = {}) {
    return ranges::find(std::begin(r), std::end(r), value, proj);
}
template <web_gaps::Range R, class Pred, class Proj = std::identity>
auto find_if(R&& r, Pred pred, Proj proj = {}) {
    return std::find_if(std::begin(r), std::end(r), web_gaps::Tested(pred, proj));
}
template <web_gaps::Range R, class Pred, class Proj = std::identity>
bool any_of(R&& r, Pred pred, Proj proj = {}) {
    return std::any_of(std::begin(r), std::end(r), web_gaps::Tested(pred, proj));
}
// An empty range passes, as it does for none_of, while any_of answers false for it.
template <web_gaps::Range R, class Pred, class Proj = std::identity>
bool all_of(R&& r, Pred pred, Proj proj = {}) {
    return std::all_of(std::begin(r), std::end(r), web_gaps::Tested(pred, proj));
}
template <web_gaps::Range R, class Pred, class Proj = std::identity>
bool none_of(R&& r, Pred pred, Proj proj = {}) {
    return std::none_of(std::begin(r), std::end(r), web_gaps::Tested(pred, proj));
}
template <web_gaps::Range R, class Pred, class Proj = std::identity>
auto count_if(R&& r, Pred pred, Proj proj = {}) {
    return std::count_if(std::begin(r), std::end(r), web_gaps::Tested(pred, proj));
}
template <web_gaps::Range R, class Comp = ranges::less, class Proj = std::identity>
void sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::sort(std::begin(r), std::end(r), web_gaps::Projected(comp, proj));
}
template <web_gaps::Range R, class Comp = ranges::less, class Proj = std::identity>
void stable_sort(R&& r, Comp comp = {}, Proj proj = {}) {
    std::stable_sort(std::begin(r), std::end(r), web_gaps::Projected(comp, proj));
}
template <web_gaps::Range R, class Comp = ranges::less, class Proj = std::identity>
bool is_sorted(R&& r, Comp comp = {}, Proj proj = {}) {
    return std::is_sorted(std::begin(r), std::end(r), web_gaps::Projected(comp, proj));
}
// The range must already be sorted by the projected key. Over keys 1 3 3 5, the value 3 gives
// index 1 here and index 3 from upper_bound; the gap between them is the run of equal keys.
template <web_gaps::Iterator I, class T, class Comp = ranges::less, class Proj = std::identity>
I lower_bound(I first, I last, const T& value, Comp comp = {}, Proj proj = {}) {
    return std::lower_bound(first, last, value,
                            [&](auto&& e, const T& v) { return std::invoke(comp, std::invoke(proj, e), v); });
}
template <web_gaps::Range R, class T, class Comp = ranges::less, class Proj = std::identity>
auto lower_bound(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
    return ranges::lower_bound(std::begin(r), std::end(r), value, comp, proj);
}
template <web_gaps::Iterator I, class T, class Comp = ranges::less, class Proj = std::identity>
I upper_bound(I first, I last, const T& value, Comp comp = {}, Proj proj = {}) {
    // The classic upper_bound calls its comparison with the value first and the element second,
    // the reverse of lower_bound, so the projection moves to the second argument.
    return std::upper_bound(first, last, value,
                            [&](const T& v, auto&& e) { return std::invoke(comp, v, std::invoke(proj, e)); });
}
template <web_gaps::Range R, class T, class Comp = ranges::less, class Proj = std::identity>
auto upper_bound(R&& r, const T& value, Comp comp = {}, Proj proj = {}) {
    return ranges::upper_bound(std::begin(r), std::end(r), value, comp, proj);
}
template <web_gaps::Range R1, web_gaps::Range R2>
bool equal(R1&& a, R2&& b) {
    // Passing both ends makes ranges of different length unequal instead of reading past the
    // shorter one.
    return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b));
}
template <web_gaps::Range R, class Out, class F>
void transform(R&& r, Out out, F f) {
    std::transform(std::begin(r), std::end(r), out, f);
}
template <web_gaps::Iterator I>
auto distance(I first, I last) {
    return std::distance(first, last);
}

}  // namespace std::ranges

namespace std {

// Shortest text that reads back as the same value, as the standard's to_chars gives.
template <class F>
requires std::is_floating_point_v<F> to_chars_result to_chars(char* first, char* last, F value) {
    char text[64];
    int length = 0;
    // Adds a digit until the text reads back equal: 0.25 fails as "0.2" and stops at "0.25". 17
    // digits are enough for a double; a NaN equals nothing, so it runs to the end and keeps its
    // text.
    for (int digits = 1; digits <= 17; ++digits) {
        length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(std::strtod(text, nullptr)) == value) break;
    }
    // Nothing is written when the text does not fit, and no terminating null is added when it
    // does.
    if (length < 0 || length > last - first) return {last, errc::value_too_large};
    return {std::copy(text, text + length, first), errc{}};
}

// Like the standard's: no leading space or plus sign, the end of the number in ptr.
template <class F>
requires std::is_floating_point_v<F> from_chars_result from_chars(const char* first, const char* last,
                                                                  F& value) {
    if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
        return {first, errc::invalid_argument};
    // strtod needs a terminating null, which the caller's character range need not have.
    const std::string text(first, last);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    // end points into the copy, so its offset is carried over to the caller's buffer: "1.5abc"
    // stops at first + 3.
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, errc{}};
}

}  // namespace std
