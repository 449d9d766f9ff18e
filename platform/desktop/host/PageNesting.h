#pragma once

#include <cstddef>
#include <string_view>

namespace desktop {

/// Browsers nest elements no deeper than this, and no page of the game comes near it.
constexpr size_t kDeepestNesting = 512;

/// Whether the elements of an HTML text may nest deeper than `limit`, found without building them: the page library
/// builds and lays out its tree by recursion, and its parser slows to a crawl on deep nesting, so a deep page must
/// be refused before either sees it.
///
/// Where the text leaves the nesting open to doubt, this counts it deeper than a browser would: a start tag inside a
/// comment or a script counts as an element that opens, a stray end tag and one inside them close nothing, and an
/// end that only what follows implies is mostly taken as missing. Only a page with hundreds of such places could be
/// refused unfairly.
bool nestsDeeperThan(std::string_view html, size_t limit = kDeepestNesting);

}  // namespace desktop
