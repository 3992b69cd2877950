// Shared by the tests of the kernel's input file: the configuration they use and the independent reading of a file.
#pragma once

#include <QString>
#include <QStringList>

namespace quarvo {
class TQClass_Ostrel_Config;
class TQClass_OstrelO_Analyse;
class TQClass_OstrelO_AnalyseExecute;
} // namespace quarvo

namespace quarvo::test {

// Analysis A ("{A}", XMLName "settlement", version "2.1"), B ("{B}", no XMLName, version "3.0", depends on A, asks
// for the parameter "{P1}" "load" in kN), each with one model "{MA}"/"{MB}" and a default norm for the foundation
// type "{T}" (class "{C}", a pile with sections "Section Generator"); the post-processing type "{PP}" takes one or two
// results of B.
void FillKernelConfig(TQClass_Ostrel_Config& AConfig);
// Analysis B added as the user adds it (A comes in front of it), the values prepared; B.
TQClass_OstrelO_Analyse* ChooseB(TQClass_OstrelO_AnalyseExecute& AExecution);
// xmllint accepts the file, and python3's xml.etree lists its elements in document order: the path from the root,
// then "name=value" per attribute in the file's order, joined by "|", and "=text" when the element has text.
QStringList KernelFileElements(const QString& AFileName);
// The lines that start with the path.
QStringList Under(const QStringList& ALines, const QString& APath);

} // namespace quarvo::test
