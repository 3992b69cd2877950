// The parameter list of a GIS layer: the display settings as an INI-like text of sections ("[Name]") and
// "Key=Value" lines. Keys compare without regard to case. Every line that is not changed here, known or not
// (comments, blank lines, keys of other programs), is kept verbatim and in its place, so a list read from a stored
// map and written back is the same text.
//
// Nothing here raises: a missing key gives the default; a value that is no number or colour gives the default.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

namespace quarvo {

class TGIS_ParamsList {
public:
    // The keys of the style that the kernel's renderer reads.
    static constexpr const char* MarkerStyle = "Marker.Style"; // "Circle", "Box", "Cross", "Triangle"
    static constexpr const char* MarkerSize = "Marker.Size";   // twips
    static constexpr const char* MarkerSmartSize = "Marker.SmartSize";
    static constexpr const char* MarkerColor = "Marker.Color";
    static constexpr const char* MarkerOutlineColor = "Marker.OutlineColor";
    static constexpr const char* MarkerOutlineWidth = "Marker.OutlineWidth"; // twips
    static constexpr const char* LineColor = "Line.Color";
    static constexpr const char* LineWidth = "Line.Width"; // twips
    static constexpr const char* LineOutlineColor = "Line.OutlineColor";
    static constexpr const char* AreaColor = "Area.Color";
    static constexpr const char* AreaOutlineColor = "Area.OutlineColor";
    static constexpr const char* AreaOutlineWidth = "Area.OutlineWidth"; // twips
    // "Solid" (the default), "Clear", "FDiagonal", "BDiagonal", "Cross", "DiagCross", "Horizontal", "Vertical"
    static constexpr const char* AreaPattern = "Area.Pattern";
    static constexpr const char* LabelField = "Label.Field";
    static constexpr const char* LabelColor = "Label.Color";
    static constexpr const char* LabelOutlineWidth = "Label.OutlineWidth";

    // Replaces the list with the text's lines (LF or CR LF); an empty text gives an empty list.
    void SetText(const QString& AText);
    // The lines as read, changed values in place and new keys at the end of their section.
    QString Text() const;
    void Clear();

    // The value of the key in the section (empty: the lines before the first section header).
    bool Contains(const QString& AKey, const QString& ASection = {}) const;
    QString Value(const QString& AKey, const QString& ADefault = {}, const QString& ASection = {}) const;
    int IntValue(const QString& AKey, int ADefault, const QString& ASection = {}) const;
    double DoubleValue(const QString& AKey, double ADefault, const QString& ASection = {}) const;
    // Colours are written "0xAARRGGBB" (alpha first; "0xRRGGBB" is opaque).
    QColor ColorValue(const QString& AKey, const QColor& ADefault, const QString& ASection = {}) const;
    // Sets the value: the key's line is rewritten (its spelling of the key kept) or appended to the section, which
    // is appended when it is missing.
    void SetValue(const QString& AKey, const QString& AValue, const QString& ASection = {});
    void SetIntValue(const QString& AKey, int AValue, const QString& ASection = {});
    void SetColorValue(const QString& AKey, const QColor& AValue, const QString& ASection = {});

    static QString ColorText(const QColor& AColor);

private:
    struct TLine {
        QString Raw;     // the line as it stands, without its LF
        QString Key;     // empty for a header, a comment or a blank line
        QString Section; // the section the line belongs to
    };
    const TLine* Find(const QString& AKey, const QString& ASection) const;

    std::vector<TLine> FLines;
    bool FEndsWithLineBreak = false;
};

} // namespace quarvo
