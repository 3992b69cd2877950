// The translucent fill of an image control (a QLabel showing a pixmap).
#pragma once

class QLabel;

namespace quarvo {

// Replaces the label's pixmap by a 32-bit premultiplied picture of the label's size filled, with anti-aliasing on,
// with the colour (Alpha, Red, Green, Blue), each 0 to 255 (values outside are clamped). A label of no size gets an
// empty pixmap.
void FillImageTranslucent(QLabel* Image, int Red, int Green, int Blue, int Alpha);

} // namespace quarvo
