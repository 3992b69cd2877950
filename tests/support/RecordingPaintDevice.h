// A paint device for drawing tests: its engine claims every feature and writes one text line per drawing call, in
// device coordinates, with the pen, brush, font and transform in force, so that a test compares what was drawn
// without looking at pixels:
//   rect 10,10 10x10 pen=solid:1:#000000 brush=none
//   ellipse 4,4 2x2 pen=... brush=...
//   polygon oddeven 0,0 5,0 5,5 pen=... brush=...
//   polyline 0,0 5,0 pen=...
//   line 0,0 4,0 pen=...   (a custom dash pattern adds ":dash=" and its lengths in pixels)
//   path M 1,1 L 2,2 C ... Z pen=... brush=...
//   text 5,5 "Abc" font=Liberation Sans:12px pen=...
// Lines carry " transform=m11,m12,m21,m22,dx,dy" only when the transform is not the identity.
#pragma once

#include <QPaintDevice>
#include <QStringList>
#include <memory>

namespace quarvo::test {

class TRecordingPaintDevice : public QPaintDevice {
public:
    explicit TRecordingPaintDevice(int AWidth = 1000, int AHeight = 1000);
    ~TRecordingPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    // The lines recorded so far, in call order.
    const QStringList& Lines() const;
    void Clear();

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> FEngine;
    int FWidth;
    int FHeight;
};

} // namespace quarvo::test
