#pragma once

#include <string>

namespace nodra {

// What "nodra --help" (or "nodra87 --help") prints: how the program is run
// and what it reads from the environment. The manual page (fractal/nodra.1)
// says the same of every option; a test holds the two together.
std::string UsageText(const std::string& program);

}  // namespace nodra
