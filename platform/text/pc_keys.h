#pragma once
// The PC keyboard codes the programs read: an ordinary key is its character
// code; an extended key arrives as 0 followed by its scan code.

namespace platform::key {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kEsc = 27;

// Scan codes of the extended keys.
constexpr int kShiftTab = 15;
constexpr int kF1 = 59;
constexpr int kF2 = 60;
constexpr int kF3 = 61;
constexpr int kF4 = 62;
constexpr int kF5 = 63;
constexpr int kF6 = 64;
constexpr int kF7 = 65;
constexpr int kF8 = 66;
constexpr int kF9 = 67;
constexpr int kF10 = 68;
constexpr int kHome = 71;
constexpr int kUp = 72;
constexpr int kPgUp = 73;
constexpr int kLeft = 75;
constexpr int kRight = 77;
constexpr int kEnd = 79;
constexpr int kDown = 80;
constexpr int kPgDn = 81;
constexpr int kIns = 82;
constexpr int kDel = 83;

}  // namespace platform::key
