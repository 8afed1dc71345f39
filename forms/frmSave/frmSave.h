// The report window: a reading as a formatted report (whose birth, the
// sign's eight sections, the Moon and its periods, the planets, the charts),
// with Save (the birth data, as a .ved file), Print, Print Preview and Export
// to PDF. Modal over the result window; every
// load builds the report afresh from the reading it is given.
#pragma once

#include <vector>

#include <QDialog>

#include "birth/Calculate.h"
#include "natal/Chart.h"
#include "chart/Chart.h"
#include "platform/PdfPages.h"
#include "platform/Platform.h"
#include "report/Report.h"

class QHBoxLayout;
class QPushButton;
class QTextCursor;
class QTextDocument;
class QTextEdit;

class frmSave : public QDialog {
  Q_OBJECT

 public:
  // The reading gives what Save writes (the engine's input fields, as the
  // calculation left them); the chart, the report.
  frmSave(const birth::Reading& reading, const natal::Chart& chart, QWidget* parent = nullptr);

  // The load step: link clicks on, then the report of the reading written
  // into the emptied box, the rasi and navamsa charts in the layout last
  // chosen at its end.
  void BuildReport();

  // Save: asks for a file name and writes the reading's birth data there,
  // replacing the file only once the new content is complete. Another
  // user's file at that name is left alone; a save that fails or is refused
  // says why.
  void SaveReading();

  // Print: the whole report on the default printer, without a dialog. When
  // there is no printer or printing fails, says so.
  void PrintReport();

  // The print dialog with a preview (Print with Shift, or Print Preview).
  void PreviewReport();

  // Export to PDF: asks for a file name and writes the report there as a
  // PDF, drawn from the same report value as the box.
  void ExportReport();

  // Said when the reading was not saved: %1 the path, %2 why.
  static constexpr char kNotSaved[] = QT_TRANSLATE_NOOP("frmSave", "The reading could not be saved as \"%1\": %2.");

 private:
  void BuildReportBox();
  QHBoxLayout* BuildCommands();
  report::Report MakeReport() const;
  void WriteReport();
  const QTextDocument& WholeReport();
  platform::ReportPaper Paper() const;
  void Tell(const platform::PrintOutcome& outcome);
  void InsertCharts(QTextCursor& cursor, const std::vector<report::ReportChart>& charts);

  const birth::Reading reading_;
  const natal::Chart chart_;
  report::Report report_;  // as the box shows it and the PDF draws it, made afresh at every load

  QTextEdit* reportBox_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
};
