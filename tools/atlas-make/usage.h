#pragma once

// atlas-make's own description: one text that becomes both its --help and its manual page.

#include <string>
#include <string_view>

namespace builder {

// What `atlas-make --help` prints.
std::string HelpText();

// The short usage lines printed on a wrong command line.
std::string UsageLines();

// The manual page atlas-make(1) in roff (man macros), dated with the given text.
std::string ManualPage(std::string_view date, std::string_view version);

// Text made safe for roff: backslashes and hyphens escaped, a leading dot or quote kept from
// reading as a request.
std::string RoffEscape(std::string_view text);

}  // namespace builder
