// The top of an administration window: the command's 48-pixel picture with a bold title and a word-wrapped help text
// beside it ("MethodIcon", "TracingLabel", "LBHelp").
#pragma once

class QLabel;
class QVBoxLayout;
class QWidget;

namespace quarvo {

struct TMethodHeading {
    QLabel* Icon = nullptr;
    QLabel* Title = nullptr;
    QLabel* Help = nullptr;
    // The column of title and help: a window adds its further lines here.
    QVBoxLayout* Titles = nullptr;
};

// Adds the heading as the next row of AMain, with the picture AIconIndex of the 48-pixel method images (none when
// the images are not loaded).
TMethodHeading AddMethodHeading(QWidget* AOwner, QVBoxLayout* AMain, int AIconIndex);

} // namespace quarvo
