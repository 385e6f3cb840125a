#pragma once

// The sRGB transfer curve between 8-bit channel values and linear light (0 to 1).

// The linear light of a channel value 0 to 255, looked up in a table.
double LinearFromChannel(int channel);

// The nearest channel value 0 to 255 of a linear light; values outside 0 to 1 are clipped.
int ChannelFromLinear(double linear);
