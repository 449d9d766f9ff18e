#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace test {

using FuzzTarget = std::function<void(std::string_view input)>;

/// Gives the target each file of corpus/<name>. In a fuzz build libFuzzer goes on from those files, takes a failed
/// expectation for a crash, and ends the process.
void fuzz(const std::string& name, const FuzzTarget& target);

/// For formats that come as two files: what stands before and after the first line of "====".
std::pair<std::string, std::string> twoFiles(std::string_view input);

}  // namespace test
