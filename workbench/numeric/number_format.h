#pragma once
// The general number format (number_menu.h puts it in menus and on the
// printer).

#include <string>

namespace velmor {

// Fixed or scientific by the value's decimal order, at least 18 characters.
std::string NumberText(double x);
// The 15-column text the number printout writes.
std::string PrintNumberText(double x);

}  // namespace velmor
