#pragma once
// The loop the evaluate and differentiate screens share: the active equation
// on top, a title centred on row 1, a menu of "X input", an arrowed output
// item, a blank and "<esc> Exit" with the value column, and one loop in
// which the chosen letter is acted on at the top of the next pass: "X" asks
// for an x, and the value at it is shown beside the output item.

#include <string>
#include <vector>

namespace velmor {

struct Workbench;

// What one such screen shows and computes.
struct ValueAtXScreen {
  const char* banner;       // centred on row 1
  const char* menu_title;   // the menu's title
  const char* output_item;  // item 2, after the right arrow
  // Lines of a list box at column 2 of row 19 drawn before the menu; none
  // when empty.
  std::vector<std::string> note;
  // The value shown for x; it leaves OutsideDataRange describing x.
  double (*value)(Workbench& wb, double x);
  // When set, the range mark is cleared at every pass, so the warning shows
  // only after an evaluation on that pass; otherwise it stays until the
  // next evaluation.
  bool range_mark_per_pass;
  // When set, columns 1 to 39 of row 24 are cleared after the menu.
  bool clear_row_24;
  // Where the next input box opens: column 2 of this row.
  int input_row;
};

// Runs the screen until the user chooses "<esc> Exit" or presses Esc.
void RunValueAtXScreen(Workbench& wb, const ValueAtXScreen& screen);

}  // namespace velmor
