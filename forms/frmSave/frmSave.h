// The report window: the current sign's reading as a formatted report, with
// Save (the birth data, as a .ved file) and Print. Modal over the result
// window; every load builds the report afresh from CurrentSign().
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

class frmSave : public QDialog {
  Q_OBJECT

 public:
  explicit frmSave(QWidget* parent = nullptr);

  // The load step: link clicks on, then the report of CurrentSign() written
  // into the emptied box.
  void BuildReport();

  // Save: asks for a file name and writes the engine's birth data there,
  // replacing the file only once the new content is complete.
  void SaveReading();

  // Print: the whole report on the default printer, without a dialog.
  void PrintReport();

  static constexpr char kUnableToSave[] = "Unable To Save The File.";

 private:
  void WriteReport();

  QTextEdit* RTB_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  QPushButton* cmdPrint_ = nullptr;
};
