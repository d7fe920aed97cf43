#pragma once

namespace docview {

// The share of dead ends the next maze opens, in percent (0 to 100), kept in
// the settings as "Maze/Braid". Nothing stored, or anything but a whole
// number in that range, reads as 0: a perfect maze.
int ReadBraidPercent();
void WriteBraidPercent(int percent);

} // namespace docview
