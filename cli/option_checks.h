#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"

namespace cli {

// Whether an option was on the command line, by its long name ("--paper").
using GivenOption = std::function<bool(std::string_view name)>;

// What the options, each good alone, say together that they cannot: one
// line naming them (an option that belongs to another, two that exclude
// each other, a door off the grid); empty when they go together.
std::string CheckTogether(const CliOptions& options, const GivenOption& given);

// Choices the options leave to halvek-cli that a user may not expect (an
// option with nothing to apply to, a format over a file name's extension),
// one line each added to `warnings`.
void WarnOfChoices(const CliOptions& options, const GivenOption& given, std::vector<std::string>& warnings);

} // namespace cli
